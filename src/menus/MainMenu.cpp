/*
 * Leads a press on the rate button through three steps: NajaliOcenit() asks the gate,
 * ProshliControl() shows the dialog, and the dialog's answer either opens the store page or just
 * leaves a line in the log.
 */
#include "menus/MainMenu.h"

#include "frame/AndroidDialogs.h"
#include "frame/Nastroiki.h"
#include "menus/StoreGate.h"

namespace raduga {

void MainMenu::NajaliOcenit() { StoreGate::ask(node(), "MainMenu"); }

void MainMenu::ProshliControl() {
    AndroidDialogs::ShowAlertDialog(
        "\u2764\u041e\u0446\u0435\u043d\u0438\u0442\u0435 \u0438\u0433\u0440\u0443\u2764\ufe0f "
        "\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f",
        "Если Вам понравилась наша игра,\nпожалуйста, найдите время, чтобы\nоценить её. Это не займет больше\n"
        "минуты. Спасибо за вашу поддержку! \U0001F60A",
        "Оценить сейчас\U0001F44D", "Позже", &MainMenu::NajaliOcenitGoogle, &MainMenu::NajaliPozje, true);
}

void MainMenu::NajaliOcenitGoogle() { Nastroiki::openStorePage(); }

void MainMenu::NajaliPozje() { Log::info("NajaliPozje"); }

void MainMenu::reflect(TypeBuilder<MainMenu>& t) {
    t.method("NajaliOcenit", &MainMenu::NajaliOcenit).method("ProshliControl", &MainMenu::ProshliControl);
    t.method("ProshliProverku", &MainMenu::ProshliControl);
    // The answers are static, and a static function's address is no member pointer, so thin
    // members wrap them for registration.
    t.method("NajaliOcenitGoogle", &MainMenu::rateOnGoogle).method("NajaliPozje", &MainMenu::pozje);
}

}  // namespace raduga
