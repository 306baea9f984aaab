#pragma once
// The decimal mark is process-wide: a fixture that holds a PinnedDecimalMark runs each test with
// "." and gives the mark back as it found it, whatever the test set it to.
#include "calc/NumberText.h"

namespace testing_mark {

class PinnedDecimalMark {
public:
    PinnedDecimalMark() : saved_(calc::DecimalMark()) { calc::SetDecimalMark('.'); }
    ~PinnedDecimalMark() { calc::SetDecimalMark(saved_); }
    PinnedDecimalMark(const PinnedDecimalMark&) = delete;
    PinnedDecimalMark& operator=(const PinnedDecimalMark&) = delete;

private:
    char saved_;
};

}  // namespace testing_mark
