#pragma once

/**
 * The numbered texts (messages, captions, tooltips) by name. The value is the text's number,
 * which the translations use as its key; both come from the one list in numberedtexts.inc.
 */
enum class TextId : int
{
#define VORLENT_TEXT(number, name, source, dutchOnly) name = number,
#include "project/numberedtexts.inc"
#undef VORLENT_TEXT
};
