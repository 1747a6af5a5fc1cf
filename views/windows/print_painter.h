// The painting of printed sheets on a paged device: the printer of the print
// preview or a PDF file, one code for both. Where each table, row and cell goes
// is decided by the layout (views/print_layout.h); this only draws it, and
// shrinks a cell's text further when the real font needs more room than the
// layout's model gave it, so that no text is ever cut.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "views/print_layout.h"

class QGuiApplication;
class QPagedPaintDevice;

namespace korvella {

// Fonts and painting need a GUI application: for a program without windows, one
// on the offscreen platform (no display needed). Null when one exists already.
std::unique_ptr<QGuiApplication> Приложение_для_печати();

// A4 in the given orientation with 10 mm margins: every sheet and the manual.
void Настроить_страницу(QPagedPaintDevice& устройство, bool альбомная);

struct Итог_рисования {
  bool нарисовано = false;  // the device could be painted on (a file could be made)
  int страниц = 0;
  int уменьшено = 0;      // texts set smaller than the layout's size to fit
  int не_вместилось = 0;  // texts too long even at the smallest size: drawn over
};

// Lays the document out on the device's page and paints every page.
Итог_рисования Нарисовать_документ(QPagedPaintDevice& устройство, const Документ_печати& документ,
                                   bool несколько_на_странице);

// The document as an A4 PDF file (its fonts embedded). Empty on success, else
// why the file was not written.
std::string Записать_PDF(const std::filesystem::path& путь, const Документ_печати& документ,
                         bool альбомная, bool несколько_на_странице);

// A Markdown text as an A4 portrait PDF with the sheets' page frame: `заголовок`
// at the top of each page, the page number at the foot.
std::string Записать_Markdown_PDF(const std::filesystem::path& путь, const std::string& markdown,
                                  const std::string& заголовок);

}  // namespace korvella
