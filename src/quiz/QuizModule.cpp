/*
 * Adds the script classes of the quiz games to the one shared Registry, each under a text name
 * equal to its class name.
 */
#include "quiz/QuizModule.h"

#include "quiz/cveti/Cvetok.h"
#include "quiz/cveti/CvetokController.h"
#include "quiz/cveti/Vaz.h"
#include "quiz/frukti/FruktiController.h"
#include "quiz/frukti/RamkaFrukta.h"
#include "quiz/predmeti/PredmetiController.h"
#include "quiz/ptici/Domik.h"
#include "quiz/ptici/Ptichka.h"
#include "quiz/ptici/PtichkaController.h"
#include "quiz/shariki/Sharik.h"
#include "quiz/shariki/SharikiController.h"

namespace raduga {

void registerQuizScripts() {
    Registry& r = Registry::instance();
    // The name is written out and not derived from the type, so renaming a class leaves its
    // registered name unchanged until it is edited here.
    r.add<Sharik>("Sharik");
    r.add<SharikiController>("SharikiController");
    r.add<RamkaFrukta>("RamkaFrukta");
    r.add<FruktiController>("FruktiController");
    r.add<PredmetiController>("PredmetiController");
    r.add<Cvetok>("Cvetok");
    r.add<Vaz>("Vaz");
    r.add<CvetokController>("CvetokController");
    r.add<Ptichka>("Ptichka");
    r.add<Domik>("Domik");
    r.add<PtichkaController>("PtichkaController");
}

}  // namespace raduga
