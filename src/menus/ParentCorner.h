#pragma once
// The parent's corner: what the child already knows, colour by colour, from the quiz games' first
// answers, least known first, with a one-line suggestion of what to practise. Drawn for a grown-up.
// The games that pick a colour among others and the games that sort pieces onto their colour are
// shown apart (upper and lower half of each bar), never as one blended share; a colour ranks by the
// weaker of the two.
//
// ParentCorner sits in the corner scene and fills its twelve rows (top to bottom, left column first); the
// main menu's small CornerButton opens it through the keypad gate (ParentalControl.h). A second page holds the
// grown-up's settings (CornerSettings.h); a button on each page turns to the other.
#include <atomic>
#include <string>
#include <vector>

#include "conventions/ProgressRecord.h"
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class ParentCorner : public Script {
public:
    static constexpr int kFewAnswers = 5;  ///< fewer answers than this say nothing yet
    static constexpr const char* kFewAnswersText = "мало данных";

    // Scene-set: one entry per row.
    std::vector<Ref<SpriteView>> swatches;     ///< the colour swatch
    std::vector<Ref<Text>> colourNames;        ///< the colour's name
    std::vector<Ref<SpriteView>> pickingBars;  ///< the picking games' bar, full length at scale 1
    std::vector<Ref<SpriteView>> sortingBars;  ///< the sorting games' bar below it
    std::vector<Ref<Text>> figureLines;        ///< "найти 80% из 9 · разложить мало (2)"
    std::vector<Color> palette;                ///< the palette, in MyColors order
    Ref<Text> advice;                          ///< the suggestion line
    Ref<Text> trend;                           ///< this week against the last, in words
    Ref<Text> playTime;                        ///< minutes played today and on the seven days before
    /// Per row, eight weeks oldest first (row-major): a bar for a week's share, an empty box for a
    /// week with too few answers.
    std::vector<Ref<SpriteView>> weekBars;
    std::vector<Ref<SpriteView>> weekBoxes;
    float weekBarHeight = 0.3f;  ///< a week of all right, in world units; none right keeps a stub
    float barLength = 3.0f;      ///< the full bar's length in world units
    ObjRef progressPage;         ///< the rows, the suggestion and the reset
    ObjRef settingsPage;         ///< the sound levels and the tap-to-pick switch

    // State, for the trace: the colour in each row and its figures.
    std::vector<MyColors> order;
    std::vector<int> rightAnswers;
    std::vector<int> answers;
    std::vector<float> knowledge;                     ///< the weaker kind's share above guessing, which ranks the rows
    std::vector<float> picking, sorting;              ///< each kind's share above guessing
    std::vector<int> pickingAnswers, sortingAnswers;  ///< and its number of answers
    std::vector<float> weekShares;                    ///< as weekBars, negative for an empty week
    bool settingsShown = false;                       ///< the settings page is the one shown

    void start() override;
    void update() override;
    /// Reads the record again and redraws every row.
    void Refresh();
    /// The reset button: a dialog asks first; only its positive answer empties the record.
    void AskReset();
    /// Shows the other page: the child's figures or the settings.
    void TurnPage();

    /// The rows' order: colours with enough answers by share of right ones, lowest first (fewer
    /// answers first on a tie); then those with too few, fewest first; the palette order breaks ties.
    static std::vector<MyColors> rank(const std::vector<int>& right, const std::vector<int>& total);
    /// The same by a share of each colour's own (ProgressRecord::knowledge).
    static std::vector<MyColors> rank(const std::vector<float>& share, const std::vector<int>& total);
    static std::string adviceText(const std::vector<MyColors>& order, const std::vector<int>& right,
                                  const std::vector<int>& total);
    static std::string adviceText(const std::vector<MyColors>& order, const std::vector<float>& share,
                                  const std::vector<int>& total);
    static std::string colourName(MyColors c);  ///< "красный"
    /// One row's figures: "найти 80% из 9 · разложить мало (2)"; a kind without answers shows a dash.
    static std::string figures(float pick, int pickN, float sort, int sortN);
    /// "Эта неделя: лучше, чем неделю назад (75% против 60%)", from both weeks' tallies of every colour.
    static std::string trendText(const WeekTally& thisWeek, const WeekTally& lastWeek);
    /// "Время игры, минуты: сегодня 12 · вт 5 · пн 0 · ..." back to the same weekday a week ago.
    static std::string playText(const ProgressRecord& r, std::int64_t now);

    static void reflect(TypeBuilder<ParentCorner>& t);

private:
    void showPage();
    // Set by the dialog's answer, which on a phone runs on the toolkit's thread; the next frame acts.
    static inline std::atomic<bool> resetAsked_{false};
};

/// The main menu's small corner control: the keypad gate first, then the corner through the fade.
class CornerButton : public Script {
public:
    void OpenCorner();
    void ProshliProverku();
    static void reflect(TypeBuilder<CornerButton>& t);
};

}  // namespace raduga
