#pragma once

#include <QByteArray>

namespace report {

// The PDF writer names each glyph's character by the lowest code point that the font maps
// to it. The CJK fonts share glyphs between the ideographs and radicals (U+2E80..U+2FDF) or
// a few rare ideographs of extension A, so copied or extracted text would read "⾦额" for
// "金额" and "㬵带" for "胶带". This maps those codes back to the ideograph drawn with the
// same glyph in the text mapping of the file; the bytes keep their length, so the file's
// offsets stay valid.
QByteArray mendPdfTextMapping(const QByteArray& pdf);

// The unified ideograph a radical stands for in the report font, or 0.
char16_t ideographForRadical(char16_t radical);

} // namespace report
