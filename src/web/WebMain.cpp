// The page's program: the game's scripts registered, then the browser player started. It returns
// at once; the browser runs the game from then on, one animation frame at a time.
#include "app/Game.h"
#include "web/WebPage.h"
#include "web/WebPlayer.h"

int main() {
    raduga::registerGame();
    std::string error;
    raduga::WebOptions o = raduga::optionsFromQuery(raduga::pageQuery("scene"), raduga::pageQuery("seed"),
                                                    raduga::pageQuery("still"), error);
    if (!error.empty()) raduga::pageError("the page address: " + error);
    raduga::startWeb(o);
    return 0;
}
