// Written by the generate-keys tool from the Russian string table; run it again after changing the
// keys of the tables instead of editing this file.
// clang-format off
#pragma once

#include <array>
#include <string_view>

namespace localization {

// The keys that code looks texts up by; a member's name is its key in the string tables.
enum class Keys { clearlayerbutton, clearbutton, randombutton, exportbutton, sharebutton, reminder, okbutton, cancelbutton, gratitude, newattempt, savebutton, loadbutton, inputtitle, emptyslot, avatarsaved, avatarloaded, saved, addtext, getmoreslotslocked, getmoreslots, getmoreslotserror, getmoreslotscompleted, gdpr, gdprtip, gdprlink, gdpryes, gdprno, gdprchild, gdprchildtip, gdprtip2, gdprbutton, unlockall, unlocknew, unlockads, unlockgame, unlocksuccess, unlockfail, restoredata, undobutton, redobutton, menubutton, closebutton, keeplayer, layerkept, exportavatarfile, importavatarfile, avatarfilesaved, avatarfilesavedas, avatarfilenotsaved, avatarnotimported, avatarfilebroken, avatarfileunknown, avatarfiletoolarge, gallerypicture, partlabel, colorlabel, slotlabel, cardlabel, socialbutton, layerbackground, layerbody, layerhead, layerhair, layereyes, layereyebrows, layernose, layermouth, layerfacial_hair, layerclothes, layeraccessories, promobanner, exporttitle, exportsize, exportbackground, exporton, exportoff, exportformat, exportjpegnote, exportsave };

// The string at index i is the spelling of the Keys member whose value is i: Local::getText casts
// the member to an index into this array and looks up the string it finds. Keys::clearbutton has
// the value 1, for example, and keyNames[1] is "clearbutton". The two lists must therefore keep
// the same order and length; a name added to or dropped from one alone shifts the later members
// onto their neighbours' texts, and the compiler does not notice a mere change of order. With
// fewer names than the stated size, the last elements would be empty strings; with more, the array
// does not compile.
inline constexpr std::array<std::string_view, 79> keyNames{"clearlayerbutton", "clearbutton", "randombutton", "exportbutton", "sharebutton", "reminder", "okbutton", "cancelbutton", "gratitude", "newattempt", "savebutton", "loadbutton", "inputtitle", "emptyslot", "avatarsaved", "avatarloaded", "saved", "addtext", "getmoreslotslocked", "getmoreslots", "getmoreslotserror", "getmoreslotscompleted", "gdpr", "gdprtip", "gdprlink", "gdpryes", "gdprno", "gdprchild", "gdprchildtip", "gdprtip2", "gdprbutton", "unlockall", "unlocknew", "unlockads", "unlockgame", "unlocksuccess", "unlockfail", "restoredata", "undobutton", "redobutton", "menubutton", "closebutton", "keeplayer", "layerkept", "exportavatarfile", "importavatarfile", "avatarfilesaved", "avatarfilesavedas", "avatarfilenotsaved", "avatarnotimported", "avatarfilebroken", "avatarfileunknown", "avatarfiletoolarge", "gallerypicture", "partlabel", "colorlabel", "slotlabel", "cardlabel", "socialbutton", "layerbackground", "layerbody", "layerhead", "layerhair", "layereyes", "layereyebrows", "layernose", "layermouth", "layerfacial_hair", "layerclothes", "layeraccessories", "promobanner", "exporttitle", "exportsize", "exportbackground", "exporton", "exportoff", "exportformat", "exportjpegnote", "exportsave"};

} // namespace localization
