// The tutorial hand round a tool in the finger, in every dish: at every step
// at which a tool is taken, a let-go short of the target brings the step's
// hint back, and a finger left resting after the drop sees the next step's
// hint when it falls due (play/hand_rows.h), on the main windows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "play/hand_rows.h"
#include "play/hand_rows_chowmein.h"
#include "play/hand_rows_friedrice.h"
#include "play/hand_rows_manchurian.h"
#include "play/hand_rows_noodles.h"
#include "play/hand_rows_salad.h"
#include "play/hand_rows_soup.h"
#include "play/hand_rows_springroll.h"
#include "play/hand_rows_szechwan.h"
#include "play/window_cases.h"

namespace {

const std::vector<hand_rows::Row>& allRows() {
    static const std::vector<hand_rows::Row> rows = [] {
        std::vector<hand_rows::Row> r;
        const std::vector<hand_rows::Row> dishes[] = {
            hand_rows::manchurianRows(),
            hand_rows::friedRiceRows(),
            hand_rows::saladRows(),
            hand_rows::springRollRows(),
            hand_rows::noodlesRows(),
            hand_rows::chowmeinRows(),
            hand_rows::soupRows(),
            hand_rows::szechwanRows(),
        };
        for (const auto& dish : dishes) r.insert(r.end(), dish.begin(), dish.end());
        return r;
    }();
    return rows;
}

using Case = std::tuple<size_t, wok::Size>;
class RecipeHands : public ::testing::TestWithParam<Case> {
protected:
    const hand_rows::Row& row() const { return allRows()[std::get<0>(GetParam())]; }
    wok::Size window() const { return std::get<1>(GetParam()); }
};
// The rows with a place short of the target (all but a tool whose first move reaches it).
class RecipeHandsLetGo : public RecipeHands {};

TEST_P(RecipeHandsLetGo, ALetGoShortBringsTheStepsHintBack) {
    test::Harness h(window());
    hand_rows::letGoShort(h, row());
}

TEST_P(RecipeHands, AFingerRestingAfterTheDropSeesTheNextHint) {
    test::Harness h(window());
    hand_rows::restAfterDrop(h, row());
}

std::vector<size_t> rowIndices(bool letGoOnly) {
    std::vector<size_t> v;
    for (size_t i = 0; i < allRows().size(); ++i)
        if (!letGoOnly || allRows()[i].shortAt) v.push_back(i);
    return v;
}

std::string caseName(const ::testing::TestParamInfo<Case>& i) {
    return hand_rows::rowName(allRows()[std::get<0>(i.param)], std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(Steps, RecipeHandsLetGo,
                         ::testing::Combine(::testing::ValuesIn(rowIndices(true)), ::testing::ValuesIn(play::kMainWindows)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Steps, RecipeHands,
                         ::testing::Combine(::testing::ValuesIn(rowIndices(false)), ::testing::ValuesIn(play::kMainWindows)),
                         caseName);

}  // namespace
