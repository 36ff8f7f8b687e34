/*
 * Pairs Devanagari sequences with the keys that type them in the Remington layout, as data for a
 * search from the top row down. Order carries meaning: with क्ष below क्, a search in order would
 * take the half form first and yield "D" plus the keys of ष instead of "{k". It matters too if the
 * rows are applied one after another to a whole text. The row for "-" stands before the one that
 * turns "." into "-", so a full stop does not end up as "&".
 */
#pragma once

#include <string_view>

// Both views point at string literals, which live as long as the program, so a pair can be copied
// freely. The pairs cannot simply be read backwards: "-" and "µ" share the key "&".
struct RemingtonPair {
    // Holds one element for each code point, not for each visible letter: क्त has three, namely क,
    // the virama and त.
    std::u32string_view unicode;
    // Often the keys of the parts in a row, as in "Dr" for क्त, from "D" for क् and "r" for त.
    std::u32string_view legacy;
};

/// Devanagari sequences and their keys in the Remington layout. A sequence comes before the shorter ones it contains.
// clang-format off
inline constexpr RemingtonPair REMINGTON_TABLE[] = {
    // Quotes and punctuation
    {U"‘", U"^"}, {U"’", U"*"}, {U"“", U"Þ"}, {U"”", U"ß"}, {U"(", U"¼"}, {U")", U"½"},
    {U"{", U"¿"}, {U"}", U"À"}, {U"=", U"¾"}, {U"।", U"A"}, {U"?", U"\\"}, {U"-", U"&"},
    {U"µ", U"&"}, {U"॰", U"Œ"}, {U", ", U"] "}, {U".", U"-"}, {U"् ", U"~ "},
    // Digits
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"},
    {U"६", U"ˆ"}, {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"}, {U"x", U"Û"},
    // Consonants with a nukta
    {U"फ़्", U"¶+"}, {U"क़", U"d+"}, {U"ख़", U"[k+"}, {U"ग़", U"x+"}, {U"ज़्", U"T+"}, {U"ज़", U"t+"},
    {U"ड़", U"M+"}, {U"ढ़", U"<+"}, {U"फ़", U"Q+"}, {U"य़", U";+"}, {U"ऱ", U"j+"}, {U"ऩ", U"u+"},
    // Conjuncts
    {U"त्त्", U"Ù"}, {U"त्त", U"Ùk"}, {U"क्त", U"Dr"}, {U"दृ", U"–"}, {U"कृ", U"—"}, {U"ह्न", U"à"},
    {U"ह्य", U"á"}, {U"हृ", U"â"}, {U"ह्म", U"ã"}, {U"ह्र", U"ºz"}, {U"ह्", U"º"}, {U"द्द", U"í"},
    {U"क्ष्", U"{"}, {U"क्ष", U"{k"}, {U"त्र्", U"«"}, {U"त्र", U"="}, {U"ज्ञ", U"K"}, {U"छ्य", U"Nî"},
    {U"ट्य", U"Vî"}, {U"ठ्य", U"Bî"}, {U"ड्य", U"Mî"}, {U"ढ्य", U"<î"}, {U"द्य", U"|"}, {U"द्व", U"}"},
    {U"श्र", U"J"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"}, {U"ढ्र", U"<ª"}, {U"छ्र", U"Nª"}, {U"क्र", U"Ø"},
    {U"फ्र", U"Ý"}, {U"द्र", U"æ"}, {U"प्र", U"ç"}, {U"ग्र", U"xz"}, {U"रु", U"#"}, {U"रू", U":"},
    {U"्र", U"z"},
    // Independent vowels
    {U"ओ", U"vks"}, {U"औ", U"vkS"}, {U"आ", U"vk"}, {U"अ", U"v"}, {U"ई", U"bZ"}, {U"इ", U"b"},
    {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऐ", U",s"}, {U"ए", U","}, {U"ऋ", U"_"},
    // Consonants, the half form before the full one
    {U"क्क", U"ô"}, {U"क्", U"D"}, {U"क", U"d"}, {U"ख्", U"["}, {U"ख", U"[k"}, {U"ग्", U"X"},
    {U"ग", U"x"}, {U"घ्", U"?"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"चै", U"pS"}, {U"च्", U"P"},
    {U"च", U"p"}, {U"छ", U"N"}, {U"ज्", U"T"}, {U"ज", U"t"}, {U"झ्", U"÷"}, {U"झ", U">"},
    {U"ञ", U"¥"}, {U"ट्ट", U"ê"}, {U"ट्ठ", U"ë"}, {U"ट", U"V"}, {U"ठ", U"B"}, {U"ड्ड", U"ì"},
    {U"ड्ढ", U"ï"}, {U"ड", U"M"}, {U"ढ", U"<"}, {U"ण्", U"."}, {U"ण", U".k"}, {U"त्", U"R"},
    {U"त", U"r"}, {U"थ्", U"F"}, {U"थ", U"Fk"}, {U"द्ध", U")"}, {U"द", U"n"}, {U"ध्", U"/"},
    {U"ध", U"/k"}, {U"न्", U"U"}, {U"न", U"u"}, {U"प्", U"I"}, {U"प", U"i"}, {U"फ्", U"¶"},
    {U"फ", U"Q"}, {U"ब्", U"C"}, {U"ब", U"c"}, {U"भ्", U"H"}, {U"भ", U"Hk"}, {U"म्", U"E"},
    {U"म", U"e"}, {U"य्", U"¸"}, {U"य", U";"}, {U"र", U"j"}, {U"ल्", U"Y"}, {U"ल", U"y"},
    {U"ळ", U"G"}, {U"व्", U"O"}, {U"व", U"o"}, {U"श्", U"'"}, {U"श", U"'k"}, {U"ष्", U"\""},
    {U"ष", U"\"k"}, {U"स्", U"L"}, {U"स", U"l"}, {U"ह", U"g"},
    // Vowel signs and marks
    {U"ऑ", U"v‚"}, {U"ॉ", U"‚"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ा", U"k"}, {U"ी", U"h"},
    {U"ु", U"q"}, {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"}, {U"ै", U"S"}, {U"ं", U"a"},
    {U"ँ", U"¡"}, {U"ः", U"%"}, {U"ॅ", U"W"}, {U"ऽ", U"·"}, {U"् ", U"~ "}, {U"्", U"~"},
};
// clang-format on
