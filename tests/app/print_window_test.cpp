// The print window over the largest school: the sheet of the tab it opens on,
// one class or teacher or all, the day of the day's substitutions, the page
// orientation each sheet starts with, the pages the preview makes, the school's
// name kept for the next time and the same pages written to a PDF file.
#include "app/print_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTranslator>

#include "core/data_files.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/views/largest_school.h"
#include "views/documents_folder.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;
using Вид = Диалоги_по_сценарию::Вид;

struct Окно_печати_над_школой : ::testing::Test {
  std::unique_ptr<тип_Главная_запись> з = тест::Наибольшая_школа();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  тест::Временная_папка папка{"korvella_print_window"};

  void SetUp() override {
    Установить_рабочий_каталог(папка.Путь().string());
    Сохранить_название_школы("Школа № 5");
  }
  static int Страниц(Окно_печати& окно) {
    окно.Просмотр()->updatePreview();
    return окно.Просмотр()->pageCount();
  }
  static void Выбрать_лист(Окно_печати& окно, Лист_печати лист) {
    окно.Выбор_листа()->setCurrentIndex(окно.Выбор_листа()->findData(static_cast<int>(лист)));
  }
};

// Qt's own texts of the preview in Russian, as the program has them; a picture of
// the window for a look by eye when KORVELLA_SCREENSHOTS names a folder.
void Снимок(QWidget* окно, const QString& имя) {
  const QString папка = qEnvironmentVariable("KORVELLA_SCREENSHOTS");
  if (папка.isEmpty()) return;
  QDir().mkpath(папка);
  QCoreApplication::processEvents();  // the tool bar lays out what it shows
  окно->grab().save(папка + "/" + имя + ".png");
}

TEST_F(Окно_печати_над_школой, класс_учитель_и_замены_дня) {
  QTranslator перевод;
  if (перевод.load(QLocale(QLocale::Russian), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&перевод);
  Окно_печати окно(среда, Лист_печати::Классы, nullptr);
  EXPECT_EQ(окно.Выбор_листа()->count(), 5);
  EXPECT_EQ(окно.Выбор_листа()->currentText(), "Расписание классов");
  EXPECT_EQ(окно.Школа()->text(), "Школа № 5");
  EXPECT_EQ(окно.Принтер().pageLayout().orientation(), QPageLayout::Landscape);
  ASSERT_EQ(окно.Выбор_кого()->count(), 29);
  EXPECT_EQ(окно.Выбор_кого()->itemText(0), "Все классы");
  EXPECT_EQ(Страниц(окно), 28);

  окно.Выбор_кого()->setCurrentIndex(3);
  EXPECT_EQ(окно.Просмотр()->pageCount(), 1);
  auto д = окно.Документ();
  EXPECT_EQ(Заголовок_листа(д).rfind("Школа № 5 — Расписание класса — ", 0), 0u);
  ASSERT_EQ(д.таблицы.size(), 1u);
  EXPECT_EQ(д.таблицы[0].заголовок, "Класс03");
  окно.Диалог()->resize(1300, 850);
  окно.Диалог()->show();
  Снимок(окно.Диалог(), "print_preview_class");

  // A teacher of the divided groups alone.
  Выбрать_лист(окно, Лист_печати::Преподаватели);
  ASSERT_EQ(окно.Выбор_кого()->count(), 1 + 189);
  окно.Выбор_кого()->setCurrentIndex(12 + 9 + 1);
  д = окно.Документ();
  ASSERT_EQ(д.таблицы.size(), 1u);
  EXPECT_EQ(д.таблицы[0].заголовок, "Преподавательница Оль01");
  EXPECT_EQ(окно.Просмотр()->pageCount(), 1);
  Снимок(окно.Диалог(), "print_preview_teacher");
  // All of them, several a page.
  окно.Выбор_кого()->setCurrentIndex(0);
  окно.Несколько_на_странице()->setChecked(true);
  EXPECT_LT(окно.Просмотр()->pageCount(), 189 / 2);

  // The day's substitutions: a column on a portrait page, for the day chosen.
  Выбрать_лист(окно, Лист_печати::Замены_дня);
  EXPECT_EQ(окно.Принтер().pageLayout().orientation(), QPageLayout::Portrait);
  // The preview's own buttons say so too.
  const QString книжная = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
  const QString альбомная = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
  int кнопок = 0;
  for (QAction* кнопка : окно.Диалог()->findChildren<QAction*>())
    if (кнопка->text() == книжная || кнопка->text() == альбомная) {
      EXPECT_EQ(кнопка->isChecked(), кнопка->text() == книжная) << кнопка->text().toStdString();
      ++кнопок;
    }
  EXPECT_EQ(кнопок, 2);
  EXPECT_FALSE(окно.Несколько_на_странице()->isEnabled()) << "one list, nothing to share a page";
  окно.Дата()->setDate(QDate(2099, 1, 5));
  д = окно.Документ();
  EXPECT_EQ(д.что, "Замены уроков");
  EXPECT_EQ(д.дата, "Понедельник, 05.01.2099");
  EXPECT_EQ(д.если_пусто, "На этот день замен нет.");
  EXPECT_EQ(окно.Просмотр()->pageCount(), 1);
  Снимок(окно.Диалог(), "print_preview_day");
  окно.Диалог()->hide();
  EXPECT_TRUE(диалоги.вызовы.empty());
  QCoreApplication::removeTranslator(&перевод);
}

TEST_F(Окно_печати_над_школой, школа_запоминается_и_те_же_страницы_в_PDF) {
  Окно_печати окно(среда, Лист_печати::Кабинеты, nullptr);
  EXPECT_EQ(окно.Выбор_кого()->count(), 0);
  окно.Школа()->setText("Гимназия № 7");
  emit окно.Школа()->editingFinished();
  EXPECT_EQ(Название_школы(), "Гимназия № 7");

  const fs::path pdf = папка / "кабинеты";
  QString предложено;
  окно.спросить_файл_pdf = [&](const QString& предложение) {
    предложено = предложение;
    return QString::fromStdString(pdf.string());
  };
  окно.Сохранить_PDF();
  EXPECT_TRUE(предложено.startsWith(QString::fromStdString(Папка_документов().string())));
  EXPECT_TRUE(предложено.endsWith(".pdf"));
  const fs::path записан = pdf.string() + ".pdf";
  ASSERT_TRUE(fs::exists(записан));
  EXPECT_EQ(диалоги.Тексты(Вид::Сообщение),
            std::vector<std::string>{"Записано в файл «" + записан.string() + "»."});
  const std::string текст = тест::Текст_PDF(записан);
  EXPECT_NE(текст.find("Гимназия№7—Расписаниекабинетов—"), std::string::npos);
  EXPECT_EQ(тест::Первая_ненайденная(текст, окно.Документ().таблицы), nullptr);

  // Cancelled: nothing written, nothing said.
  диалоги.вызовы.clear();
  окно.спросить_файл_pdf = [](const QString&) { return QString(); };
  окно.Сохранить_PDF();
  EXPECT_TRUE(диалоги.вызовы.empty());
}

TEST_F(Окно_печати_над_школой, лист_без_данных_не_открывается) {
  з->Список_кабинетов_сохранен = false;
  Печать_вкладки(среда, 2, nullptr);
  EXPECT_EQ(
      диалоги.Тексты(Вид::Ошибка),
      std::vector<std::string>{"\nСписок кабинетов еще не сформирован, печатать пока нечего."});
  // The window leaves out what it cannot print.
  Окно_печати окно(среда, Лист_печати::Классы, nullptr);
  EXPECT_EQ(окно.Выбор_листа()->findData(static_cast<int>(Лист_печати::Кабинеты)), -1);
  EXPECT_EQ(окно.Выбор_листа()->count(), 4);
}

TEST(Печать_вкладки, лист_каждой_вкладки) {
  const Лист_печати листы[] = {Лист_печати::Классы,   Лист_печати::Преподаватели,
                               Лист_печати::Кабинеты, Лист_печати::Замены_дня,
                               Лист_печати::Замены,   Лист_печати::Замены_дня};
  for (int вкладка = 0; вкладка < 6; ++вкладка)
    EXPECT_EQ(Лист_вкладки(вкладка), листы[вкладка]) << вкладка;
}

}  // namespace
}  // namespace korvella
