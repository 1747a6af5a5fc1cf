// korvella_manual_pdf MANUAL.md OUT.pdf: the user manual rendered at build time
// by the program's own PDF code, on the offscreen platform (no display needed).
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "views/windows/print_painter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvella_manual_pdf MANUAL.md OUT.pdf\n");
    return 2;
  }
  const auto приложение = korvella::Приложение_для_печати();
  std::ifstream файл(argv[1], std::ios::binary);
  if (!файл) {
    std::fprintf(stderr, "korvella_manual_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream текст;
  текст << файл.rdbuf();
  const std::string ошибка = korvella::Записать_Markdown_PDF(
      argv[2], текст.str(), "ЗРБ: Корвелла — руководство пользователя");
  if (!ошибка.empty()) {
    std::fprintf(stderr, "korvella_manual_pdf: %s\n", ошибка.c_str());
    return 1;
  }
  return 0;
}
