// The pieces of the JSON that info --json and index --json print.
#pragma once

#include <string>

// `text` as a JSON string. Design files carry text in whatever encoding their program used:
// valid UTF-8 is kept, any other byte is read as Latin-1, so the output is always valid JSON.
std::string json_string(const char* text);
// Millimetres to the micrometre; a value that is no number (a damaged CSV file) is null.
std::string json_number(double value);
