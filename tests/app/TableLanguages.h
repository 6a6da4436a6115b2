#pragma once

namespace apptest {

// The device languages of the shipped string tables, one for each table.
inline const char* const tableLanguages[] = {
    "Arabic",   "Belarusian", "Bulgarian", "Czech",     "Dutch",    "English", "Finnish",   "French",
    "German",   "Greek",      "Hungarian", "Italian",   "Japanese", "Korean",  "Polish",    "Portuguese",
    "Romanian", "Russian",    "Slovak",    "Slovenian", "Spanish",  "Thai",    "Ukrainian",
};

} // namespace apptest
