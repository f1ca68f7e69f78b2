#pragma once
// What the page's core hands the page: a text stays readable until the next one is handed
// out, which is as long as the page takes to copy it. Shared by the series' and the
// task's bindings, so that ql_text_size() always counts the text last handed out.

#include <string>
#include <string_view>

namespace web {

const char* HandOut(std::string text);
std::size_t HandedOutSize();
// A label as the page shows it: without the desktop's mnemonic mark '&'.
std::string WithoutMnemonic(std::string_view label);

}  // namespace web
