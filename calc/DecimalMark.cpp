/*
 * Holds one decimal mark for the whole program, initially a point.
 */
#include "calc/NumberText.h"

namespace calc {
namespace {

char g_decimalMark = '.';

}  // namespace

char DecimalMark() { return g_decimalMark; }

void SetDecimalMark(char mark) { g_decimalMark = mark; }

}  // namespace calc
