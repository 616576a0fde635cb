#pragma once

// Random characters a user might type or paste into a text field.

#include <random>

// A printable character: mostly ASCII, else accented Latin, Greek, Cyrillic, Hebrew, Arabic,
// CJK, arrows, or one beyond the Basic Multilingual Plane (emoji, CJK Extension B).
char32_t junkCharacter(std::mt19937& random);
