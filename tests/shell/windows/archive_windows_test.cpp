// The archive and restore windows, alone and through the main window's menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/archive.h"
#include "core/data_files.h"
#include "core/file_io.h"
#include "shell/windows/activity_indicator.h"
#include "shell/windows/archive_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/restore_window.h"
#include "shell/windows/dialog_windows.h"
#include "shell/windows/window_dialogs.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {
namespace fs = std::filesystem;
using test::Дождаться;
using test::Робот;
using Вид = Диалоги_по_сценарию::Вид;

// Label text as std::string, for comparison with the expected messages.
std::string Текст(const QLabel* надпись) { return надпись->text().toStdString(); }

// The whole file as bytes, so two archives can be compared for equality.
std::vector<std::uint8_t> Прочитать(const fs::path& путь) {
  std::ifstream f(путь, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Each test gets its own temporary root. Inside it, a "флешка" folder stands as the removable
// volume and "work" is the working folder. The main record is zeroed and then loaded through
// Загрузка_главной_записи.
class Окна_архива : public ::testing::Test {
 protected:
  void SetUp() override {
    корень = временная_.Путь();
    том = корень / "флешка";
    fs::create_directories(том);
    Установить_рабочий_каталог((корень / "work").string());
    Обнулить_запись(*запись);
    Загрузка_главной_записи(*запись, диалоги);
  }
  // The write-failure injection is set through a free function, not the fixture, so it is cleared
  // after each test to keep it from reaching the next one.
  void TearDown() override {
    Установить_сбой_записи_после(std::nullopt);
  }

  // The root stands as a fixed volume and the temporary folder as a removable one; the flag
  // decides which radio group lists each.
  std::vector<Том> Тома() const { return {{"/", false}, {том.string(), true}}; }

  // Opens the archive window, picks the volume, types the folder, presses
  // "Архивировать данные" and, once the task is over, hands the window to
  // `проверить` before closing it. Message boxes are answered with OK.
  void Архивировать(const std::string& папка,
                    const std::function<void(TФорма_архивирование_данных_расписания&)>& проверить) {
    // The volume finder is passed in, so the window lists only these two volumes.
    TФорма_архивирование_данных_расписания окно(диалоги, nullptr, [this] { return Тома(); });
    bool нажато = false;
    // The robot calls back for each shown widget. Whether the widget is seen for the first time is
    // ignored here, so the step reached is tracked in нажато instead.
    Робот робот([&](QWidget* w, bool) {
      // Any message box is logged with its title and text and then accepted, as a user pressing OK
      // would.
      if (auto* сообщение = qobject_cast<QMessageBox*>(w)) {
        сообщения.push_back(
            {сообщение->windowTitle().toStdString(), сообщение->text().toStdString()});
        сообщение->accept();
        return;
      }
      // Calls while the archive task runs are skipped, so проверить sees the window only after the
      // task has ended.
      if (w != &окно || окно.Идет_архивирование()) return;
      if (нажато) {
        проверить(окно);
        окно.Кнопка_закрыть()->click();
        return;
      }
      // On the first visit the archive button is off and the folder field hidden until a volume is
      // chosen. Choosing one locks both radio groups and shows the field.
      нажато = true;
      EXPECT_FALSE(окно.Кнопка_архивировать_данные()->isEnabled());
      EXPECT_FALSE(окно.Поле_ввода_имени_папки()->isVisible());
      QRadioButton* кнопка = окно.Кнопка_тома(QString::fromStdString(том.string()));
      ASSERT_NE(кнопка, nullptr);
      EXPECT_EQ(кнопка->parent(), окно.Радиогруппа_съемных_дисков());
      кнопка->click();
      EXPECT_FALSE(окно.Радиогруппа_установленных_дисков()->isEnabled());
      EXPECT_FALSE(окно.Радиогруппа_съемных_дисков()->isEnabled());
      EXPECT_EQ(Текст(окно.Надпись_диск_выбранный_для_архивирования()),
                "Диск выбранный для архивирования: " + том.string());
      EXPECT_TRUE(окно.Поле_ввода_имени_папки()->isVisible());
      окно.Поле_ввода_имени_папки()->setText(QString::fromStdString(папка));
      окно.Кнопка_архивировать_данные()->click();
      // When the press starts no task, as with a refused replacement or a folder that can't be
      // made, the window stays ready and the next visit goes to проверить.
      if (!окно.Идет_архивирование()) return;
      было_занято = true;
      // Busy until the task's end comes through the event loop: no way out.
      EXPECT_TRUE(окно.Индикатор()->Вращается());
      EXPECT_FALSE(окно.Кнопка_закрыть()->isEnabled());
      // Both ways of leaving are tried while the task is busy, and the window must stay open.
      окно.reject();
      окно.close();
      EXPECT_TRUE(окно.isVisible());
    });
    // exec blocks until the robot closes the window; the check after it confirms that the first
    // visit happened.
    окно.exec();
    EXPECT_TRUE(нажато);
  }

  тест::Временная_папка временная_{"korvella_archive_windows"};
  fs::path корень, том;
  std::unique_ptr<тип_Главная_запись> запись = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  std::vector<std::pair<std::string, std::string>> сообщения;
  // Set when the window was seen busy right after the press.
  bool было_занято = false;
};

// A successful archive disables the button and the folder field, so one opening of the window
// can't write twice. No dialog goes through диалоги on success.
TEST_F(Окна_архива, архив_пишется_один_раз_за_открытие_окна) {
  Архивировать("Копия", [&](auto& окно) {
    EXPECT_EQ(Текст(окно.Надпись_диск_выбранный_для_архивирования()),
              "Архивирование расписания прошло успешно.");
    // The archive's file name is fixed and is joined to the volume and the typed folder.
    EXPECT_EQ(Текст(окно.Надпись_полное_имя_сохраняемого_файла()),
              "Полное имя файла: " + (том / "Копия" / "ZRB_Korvella_025_22.zip").string());
    EXPECT_FALSE(окно.Кнопка_архивировать_данные()->isEnabled());
    EXPECT_FALSE(окно.Поле_ввода_имени_папки()->isEnabled());
    EXPECT_FALSE(окно.Индикатор()->isVisible());
  });
  EXPECT_TRUE(было_занято);
  EXPECT_TRUE(fs::exists(том / "Копия" / "ZRB_Korvella_025_22.zip"));
  EXPECT_TRUE(диалоги.вызовы.empty());
}

// An empty folder name puts the archive straight into the volume's root.
TEST_F(Окна_архива, пустое_имя_папки_пишет_в_корень_тома) {
  Архивировать("", [&](auto& окно) {
    EXPECT_EQ(Текст(окно.Надпись_полное_имя_сохраняемого_файла()),
              "Полное имя файла: " + (том / "ZRB_Korvella_025_22.zip").string());
  });
}

// Driven without exec: show is not modal, so each click runs at once. A "/" in the name is refused
// by a simple message before any task starts, and the volume stays empty.
TEST_F(Окна_архива, недопустимое_имя_ничего_не_пишет_и_позволяет_исправить) {
  TФорма_архивирование_данных_расписания окно(диалоги, nullptr, [this] { return Тома(); });
  окно.show();
  окно.Кнопка_тома(QString::fromStdString(том.string()))->click();
  окно.Поле_ввода_имени_папки()->setText("a/b");
  окно.Кнопка_архивировать_данные()->click();
  EXPECT_EQ(диалоги.Тексты(Вид::Простое_сообщение),
            std::vector<std::string>{"Вводимое имя папки: a/b содержит недопустимый символ."});
  EXPECT_FALSE(окно.Идет_архивирование());
  EXPECT_TRUE(окно.Кнопка_архивировать_данные()->isEnabled());
  EXPECT_TRUE(fs::is_empty(том));
  окно.close();
}

// The record is changed and saved between runs, so a second archive's bytes would differ from the
// first.
TEST_F(Окна_архива, существующий_архив_заменяется_только_после_да) {
  const fs::path путь = том / "Копия" / "ZRB_Korvella_025_22.zip";
  Архивировать("Копия", [](auto&) {});
  const auto прежний = Прочитать(путь);
  запись->Количество_классов_в_школе = 11;
  Сохранение_главной_записи(*запись);

  // Declines the replace question. The file must stay byte for byte as before, and the question is
  // marked as one about losing data.
  диалоги.Ответить(false);
  Архивировать("Копия", [](auto& окно) {
    // Refused: the window stays ready for another folder.
    EXPECT_TRUE(окно.Кнопка_архивировать_данные()->isEnabled());
  });
  EXPECT_EQ(диалоги.Тексты(Вид::Вопрос),
            std::vector<std::string>{"\nАрхивный файл " + путь.string() +
                                     " уже существует. Заменить его новым архивом?"});
  EXPECT_TRUE(диалоги.вызовы.back().об_утрате_данных);
  EXPECT_EQ(Прочитать(путь), прежний);

  // Accepting the question replaces the file, so its bytes change.
  диалоги.Ответить(true);
  Архивировать("Копия", [](auto&) {});
  EXPECT_NE(Прочитать(путь), прежний);
}

TEST_F(Окна_архива, сбой_записи_показывает_тексты_неудачи) {
  // Injects a write failure, set to strike after 10, so the archive can't be completed. The window
  // shows the failure texts and no archive file is left behind.
  Установить_сбой_записи_после(10);
  Архивировать("Копия", [&](auto& окно) {
    EXPECT_EQ(Текст(окно.Надпись_диск_выбранный_для_архивирования()),
              "Данные не архивированы (не сохранены).");
    EXPECT_EQ(Текст(окно.Надпись_полное_имя_сохраняемого_файла()),
              "В Вашей операционнй системе Windows архивирование на этот\n"
              "диск запрещено. Используйте либо папку на этом диске, либо\n"
              "флешку, либо другой диск.");
    EXPECT_FALSE(окно.Кнопка_архивировать_данные()->isEnabled());
  });
  EXPECT_FALSE(fs::exists(том / "Копия" / "ZRB_Korvella_025_22.zip"));
}

// A damaged data file is no fault of the disk: the window names it.
TEST_F(Окна_архива, испорченный_файл_данных_назван_в_окне) {
  // A data file of 1000 'x' bytes has a size no program file can have; the reason label names the
  // file and that size.
  std::ofstream(Путь_файла_главной_записи(), std::ios::binary) << std::string(1000, 'x');
  Архивировать("Копия", [&](auto& окно) {
    EXPECT_EQ(Текст(окно.Надпись_диск_выбранный_для_архивирования()),
              "Данные не архивированы (не сохранены).");
    EXPECT_EQ(Текст(окно.Надпись_полное_имя_сохраняемого_файла()),
              "Файл Korvella22.gzdat испорчен: его размер 1000 байт не может быть у файла "
              "программы.");
    // Wrapped whole, not cut at the window's edge.
    QApplication::processEvents();
    // Events are processed first so the label has its final size before the text is measured.
    const QLabel* причина = окно.Надпись_полное_имя_сохраняемого_файла();
    // The text is wrapped at the label's width inside a 1000-pixel-tall box so its height isn't
    // capped; the result must fit inside the label.
    const QRect нужно = причина->fontMetrics().boundingRect(
        QRect(0, 0, причина->width(), 1000), Qt::TextWordWrap, причина->text());
    EXPECT_LE(нужно.height(), причина->height());
    EXPECT_LE(нужно.width(), причина->width());
    // A screenshot is saved only when KORVELLA_SCREENSHOTS names a folder.
    if (const char* папка = std::getenv("KORVELLA_SCREENSHOTS"))
      окно.grab().save(QString(папка) + "/archive_damaged_data_file.png");
  });
  EXPECT_FALSE(fs::exists(том / "Копия" / "ZRB_Korvella_025_22.zip"));
}

// The archive window stays on top of every other: each message shown while it
// is open is its child and on top too, else it would open beneath it and the
// program would look frozen. Afterwards the reused windows are what they were.
TEST_F(Окна_архива, сообщения_над_окном_поверх_всех_его_дочерние_и_поверх) {
  // Window-backed dialogs rather than scripted ones, so the parent and flags of each shown window
  // can be inspected.
  Диалоги_окнами окна;
  TФорма_архивирование_данных_расписания окно(окна, nullptr, [this] { return Тома(); });
  struct Увиденное {
    QWidget* родитель;
    bool поверх;
  };
  std::vector<Увиденное> увидены;
  // Logs the parent and stay-on-top flag of each newly shown window other than the archive window.
  // The replace question is answered "Нет" and every other dialog is accepted, so each call
  // returns.
  Робот робот([&](QWidget* w, bool впервые) {
    if (w == &окно || !впервые) return;
    увидены.push_back({w->parentWidget(), w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
    if (w == &окна.Форма_вопрос_с_выбором())
      окна.Форма_вопрос_с_выбором().Кнопка_нет()->click();
    else if (auto* диалог = qobject_cast<QDialog*>(w))
      диалог->accept();
  });
  окно.show();
  окно.Кнопка_тома(QString::fromStdString(том.string()))->click();
  окно.Поле_ввода_имени_папки()->setText("a/b");
  окно.Кнопка_архивировать_данные()->click();  // the plain message box
  // An old archive at the volume root makes the next press, with the folder cleared, ask whether
  // to replace it.
  std::ofstream(том / "ZRB_Korvella_025_22.zip") << "old";
  окно.Поле_ввода_имени_папки()->clear();
  окно.Кнопка_архивировать_данные()->click();  // the question: replace? "Нет"
  // Three more kinds of dialog are shown directly while the archive window is open.
  окна.Ошибка("ошибка");
  окна.Сообщение("сообщение");
  окна.Стандартная_ошибка("стандартная ошибка");
  // Plain message, question, error, message and standard error make five windows.
  ASSERT_EQ(увидены.size(), 5u);
  for (const auto& у : увидены) {
    EXPECT_EQ(у.родитель, &окно);
    EXPECT_TRUE(у.поверх);
  }
  // The reused windows are what they were, and so are messages without such a
  // window.
  EXPECT_EQ(окна.Форма_вопрос_с_выбором().parentWidget(), nullptr);
  EXPECT_FALSE(окна.Форма_вопрос_с_выбором().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  окно.close();
  // With the archive window closed, an error gets no parent and no on-top flag.
  увидены.clear();
  окна.Ошибка("ошибка");
  ASSERT_EQ(увидены.size(), 1u);
  EXPECT_EQ(увидены[0].родитель, nullptr);
  EXPECT_FALSE(увидены[0].поверх);
}

// A file named like the folder blocks the folder's creation. The failure comes as a message box,
// seen by the robot rather than through диалоги, and the window stays usable for another try.
TEST_F(Окна_архива, папка_которую_нельзя_создать_даёт_сообщение_и_вторую_попытку) {
  // A file where the folder should be.
  std::ofstream(том / "Копия") << "x";
  Архивировать("Копия", [&](auto& окно) {
    EXPECT_TRUE(окно.Кнопка_архивировать_данные()->isEnabled());
    EXPECT_TRUE(окно.Кнопка_закрыть()->isEnabled());
    EXPECT_TRUE(окно.Поле_ввода_имени_папки()->isEnabled());
  });
  ASSERT_EQ(сообщения.size(), 1u);
  EXPECT_EQ(сообщения[0].first, "Сообщение об ошибке");
  EXPECT_EQ(сообщения[0].second, "Вводимое имя папки: Копия содержит недопустимый символ.");
}

// With the program's data folder removed, the window says so and leaves the archive button off,
// and nothing reaches the volume.
TEST_F(Окна_архива, без_папки_программы_архивирование_запрещается) {
  fs::remove_all(Папка_программы());
  Архивировать("Копия", [&](auto& окно) {
    EXPECT_EQ(Текст(окно.Надпись_диск_выбранный_для_архивирования()),
              "На Вашем компьютере отсутствует папка с данными программы \"ЗРБ: Корвелла\" для "
              "архивирования.");
    EXPECT_FALSE(окно.Кнопка_архивировать_данные()->isEnabled());
  });
  EXPECT_TRUE(fs::is_empty(том));
}

// The menu's actions: the archive saves what is in memory first; the restore
// brings it back into memory and onto the tabs.
class Меню_архива : public Окна_архива {
 protected:
  // The main window shares the fixture's record and dialogs. The volume finder is injected before
  // the start sequence, so archive windows opened from the menu list the test volumes.
  void SetUp() override {
    Окна_архива::SetUp();
    окно = std::make_unique<TГлавная_форма>(*запись, диалоги);
    окно->Установить_поиск_томов([this] { return Тома(); });
    окно->Стартовая_последовательность();
  }
  void TearDown() override {
    // The main window is destroyed before the base teardown clears the write failure.
    окно.reset();
    Окна_архива::TearDown();
  }

  // Chooses `путь` in the open-file dialog and presses "Восстановить данные".
  void Восстановить(
      const fs::path& путь,
      const std::function<void(TФорма_восстановление_данных_расписания&)>& проверить) {
    // Replaces the open-file dialog: it returns путь as if the user had chosen it.
    окно->Установить_выбор_архива([&] { return QString::fromStdString(путь.string()); });
    bool нажато = false;
    // The first visit checks the warning and the chosen path, then presses restore. The next visit
    // after the task ends hands the form to проверить, expects the restore button off, and closes
    // it.
    Робот робот([&](QWidget* w, bool) {
      auto* форма = dynamic_cast<TФорма_восстановление_данных_расписания*>(w);
      if (форма == nullptr || форма->Идет_восстановление()) return;
      if (!нажато) {
        нажато = true;
        EXPECT_EQ(Текст(форма->Надпись_предупреждение()), Предупреждение_о_восстановлении());
        EXPECT_EQ(
            Текст(форма->Надпись_полное_имя_архивного_файла()),
            "Полное имя выбранного архивного файла для восстановления данных: " + путь.string());
        форма->Кнопка_восстановить_данные()->click();
        return;
      }
      проверить(*форма);
      EXPECT_FALSE(форма->Кнопка_восстановить_данные()->isEnabled());
      форма->Кнопка_закрыть()->click();
    });
    // Runs the whole restore through the menu action, as a user would.
    окно->Действие_восстановление()->trigger();
  }

  std::unique_ptr<TГлавная_форма> окно;
};

TEST_F(Меню_архива, архив_из_памяти_возвращается_в_память_и_на_вкладки) {
  ASSERT_TRUE(окно->Действие_архивирование()->isEnabled());
  ASSERT_TRUE(окно->Действие_восстановление()->isEnabled());
  // Unsaved work: the archive must take it.
  запись->Последняя_показанная_форма = 3;
  запись->Количество_уроков_в_день = 6;
  запись->Количество_классов_в_школе = 21;
  запись->Количество_параллелей_в_школе = 7;
  запись->Готово_основное_расписание = true;
  const fs::path путь = том / "ZRB_Korvella_025_22.zip";
  {
    // The first showing picks the volume and presses archive. A later showing with the button off
    // means the task has ended, so the window is closed.
    Робот робот([&](QWidget* w, bool впервые) {
      auto* форма = dynamic_cast<TФорма_архивирование_данных_расписания*>(w);
      if (форма == nullptr || форма->Идет_архивирование()) return;
      if (впервые) {
        QRadioButton* кнопка = форма->Кнопка_тома(QString::fromStdString(том.string()));
        ASSERT_NE(кнопка, nullptr);
        кнопка->click();
        форма->Кнопка_архивировать_данные()->click();
      } else if (!форма->Кнопка_архивировать_данные()->isEnabled()) {
        форма->Кнопка_закрыть()->click();
      }
    });
    окно->Действие_архивирование()->trigger();
  }
  ASSERT_TRUE(fs::exists(путь));

  // A new task since, saved.
  Обнулить_запись(*запись);
  // A different task is saved over the data file and the tabs are moved, so the restore must
  // visibly bring everything back.
  запись->Количество_учебных_дней_в_неделе = 6;
  запись->Последняя_показанная_форма = -1;
  Сохранение_главной_записи(*запись);
  окно->Набор_страниц_главной_формы()->setCurrentIndex(1);
  окно->Разрешить_вкладки_расписания(false);

  Восстановить(путь, [](auto& форма) {
    EXPECT_EQ(Текст(форма.Надпись_полное_имя_архивного_файла()), Текст_успешного_восстановления());
  });
  // Memory takes the archived values, 21 classes and form 3, and the title and status bar show
  // them.
  EXPECT_EQ(запись->Количество_классов_в_школе, 21);
  EXPECT_EQ(запись->Последняя_показанная_форма, 3);
  EXPECT_EQ(окно->windowTitle().toStdString(),
            "Программа составления школьных расписаний «ЗРБ: Корвелла» (21 класс, сетка "
            "расписания: 6х6)");
  EXPECT_EQ(окно->Панель_строки_состояния(0)->text(), "Последняя показанная форма = 3");
  // The restore returns to the first tab and enables tabs 2 to 5, because the archived record has
  // its main timetable ready.
  EXPECT_EQ(окно->Набор_страниц_главной_формы()->currentIndex(), 0);
  // The restored timetable is finished: its tabs open as after a start.
  for (int вкладка = 2; вкладка < 6; ++вкладка)
    EXPECT_TRUE(окно->Набор_страниц_главной_формы()->isTabEnabled(вкладка)) << вкладка;
  // No "_old" copy of the program folder is left after a successful restore.
  EXPECT_FALSE(fs::exists(Папка_программы().string() + "_old"));
}

// Bytes that are not a zip make the restore fail with a message. The record in memory, the
// schedule tabs and the data file are all left as they were.
TEST_F(Меню_архива, испорченный_архив_оставляет_прежние_данные) {
  const fs::path путь = том / "ZRB_Korvella_025_22.zip";
  std::ofstream(путь) << "not a zip";
  запись->Количество_классов_в_школе = 7;
  const auto прежний_файл = Прочитать(Путь_файла_главной_записи());
  Восстановить(путь, [](auto& форма) {
    EXPECT_EQ(Текст(форма.Надпись_полное_имя_архивного_файла()),
              "Данные НЕ восстановлены! Вероятно файл с данными или носитель испорчены ... Или "
              "данные были сформированы в другой операционной системе.");
    EXPECT_TRUE(форма.Кнопка_закрыть()->isEnabled());
  });
  EXPECT_EQ(запись->Количество_классов_в_школе, 7) << "memory is left alone";
  EXPECT_FALSE(окно->Набор_страниц_главной_формы()->isTabEnabled(2));
  EXPECT_EQ(Прочитать(Путь_файла_главной_записи()), прежний_файл);
}

// An archive with another name is refused with an error naming the required file, before any
// restore window opens.
TEST_F(Меню_архива, архив_с_другим_именем_не_открывает_окно) {
  окно->Установить_выбор_архива([] { return QString("/media/usb/ZRB_Korvella_025_21.zip"); });
  окно->Действие_восстановление()->trigger();
  EXPECT_EQ(диалоги.Тексты(Вид::Ошибка),
            std::vector<std::string>{
                "\nФайл: ZRB_Korvella_025_21.zip для восстановления данных выбран не верно."
                "\nНужен архивный файл ZRB_Korvella_025_22.zip."});
  // Cancelled dialog: nothing at all.
  диалоги.вызовы.clear();
  окно->Установить_выбор_архива([] { return QString(); });
  окно->Действие_восстановление()->trigger();
  EXPECT_TRUE(диалоги.вызовы.empty());
}

}  // namespace
}  // namespace korvella
