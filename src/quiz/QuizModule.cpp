#include "quiz/QuizModule.h"

#include "platform/script/Registry.h"

namespace raduga {

void registerQuizScripts() {
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
