#include "quiz/QuizModule.h"

#include "quiz/shariki/Sharik.h"
#include "quiz/shariki/SharikiController.h"

namespace raduga {

void registerQuizScripts() {
    Registry& r = Registry::instance();
    r.add<Sharik>("Sharik");
    r.add<SharikiController>("SharikiController");
}

}  // namespace raduga
