/*
 * Defines two icons in the XPM format that share one pattern of pixels and differ in the colour
 * given to the letter b. The pattern is a macro because its rows must stand as string literals
 * inside each array, after the header and colour lines.
 */
#pragma once

// Drawn for Strivora: a rounded tile with a pulse line; the two icons differ in colour.
#define STRIVORA_ICON_PIXELS \
    "......bbbbbbbbbbbbbbbbbbbb......",\
    "...bbbbbbbbbbbbbbbbbbbbbbbbbb...",\
    "..bbbbbbbbbbbbbbbbbbbbbbbbbbbb..",\
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",\
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",\
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",\
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbbbbwwbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbbbbwwbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbbbbwwwbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbbbwwwwbbbbbbbbbb",\
    "bbbbbbbbbbbbbwwbbbwwwwbbbbbbbbbb",\
    "bbbbbbbbbbbbwwwbbbwwwwbbbbbbbbbb",\
    "bbbbbbbbbbbbwwwbbbwwwwwbbbbbbbbb",\
    "bbbbbbbbbbbbwwwwbbwwbwwbbbbbbbbb",\
    "bbbbbbbbbbbwwwwwbbwwbwwbbbbbbbbb",\
    "bbbbbbbbbbbwwbwwbwwwbwwwbbbbbbbb",\
    "bbbbbbbbbbwwwbwwbwwwbwwwbbbbbbbb",\
    "bbbwwwwwwwwwwbwwwwwbbbwwwwwwwwbb",\
    "bbbwwwwwwwwwbbwwwwwbbbwwwwwwwwbb",\
    "bbbbbbbbbbbbbbbwwwwbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbwwwwbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbwwwwbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbwwwwbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbwwbbbbbbbbbbbbbb",\
    "bbbbbbbbbbbbbbbbwwbbbbbbbbbbbbbb",\
    ".bbbbbbbbbbbbbbbwwbbbbbbbbbbbbb.",\
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",\
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",\
    "..bbbbbbbbbbbbbbbbbbbbbbbbbbbb..",\
    "...bbbbbbbbbbbbbbbbbbbbbbbbbb...",\
    "......bbbbbbbbbbbbbbbbbbbb......"

// The first string gives width, height, number of colours and characters per pixel. So three
// colour lines and 32 rows of 32 characters must follow, and a change to the pattern has to keep
// to that in both icons.
static const char* const applicationIconXpm[] = {
    "32 32 3 1", ". c None", "b c #2E8B57", "w c #FFFFFF", STRIVORA_ICON_PIXELS};

static const char* const frameIconXpm[] = {
    "32 32 3 1", ". c None", "b c #1F6FB2", "w c #FFFFFF", STRIVORA_ICON_PIXELS};
