// The tutorial hand round a tool in the finger, in every dish: at every step
// at which a tool is taken, a let-go short of the target brings the step's
// hint back, and a finger left resting after the drop sees the next step's
// hint when it falls due (play/hand_rows.h), on the main windows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "play/hand_rows.h"
#include "play/hand_rows_salad.h"
#include "play/hand_rows_szechwan.h"
#include "play/window_cases.h"

namespace {

const std::vector<hand_rows::Row>& allRows() {
    static const std::vector<hand_rows::Row> rows = [] {
        std::vector<hand_rows::Row> r;
        for (auto&& dish : {hand_rows::saladRows(), hand_rows::szechwanRows()}) r.insert(r.end(), dish.begin(), dish.end());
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

TEST_P(RecipeHands, ALetGoShortBringsTheStepsHintBack) {
    test::Harness h(window());
    hand_rows::letGoShort(h, row());
}

TEST_P(RecipeHands, AFingerRestingAfterTheDropSeesTheNextHint) {
    test::Harness h(window());
    hand_rows::restAfterDrop(h, row());
}

std::vector<size_t> rowIndices() {
    std::vector<size_t> v(allRows().size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = i;
    return v;
}

INSTANTIATE_TEST_SUITE_P(Steps, RecipeHands,
                         ::testing::Combine(::testing::ValuesIn(rowIndices()), ::testing::ValuesIn(play::kMainWindows)),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return hand_rows::rowName(allRows()[std::get<0>(i.param)], std::get<1>(i.param));
                         });

}  // namespace
