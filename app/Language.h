#pragma once

/// Shows the program in the runner's language: the locale of the session for dates and
/// numbers, and the "strivora" catalogue for the texts, found beside the build tree's
/// programs (<build>/locale) or in the installation (<prefix>/share/locale). Without a
/// catalogue for the language the texts stay English. Done once per process, before the
/// first text is looked up.
void UseRunnersLanguage();
