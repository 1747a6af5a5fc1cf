// The error, message and question windows, the platform boxes and the
// exception reporter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "core/failure.h"
#include "shell/windows/dialog_placement.h"
#include "shell/windows/dialog_windows.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/window_dialogs.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {
using test::Дождаться;
using test::Робот;

// The robot reads the label and the focused widget before pressing Return, because the key press
// ends the showing. The test passes only if the focus starts on the "Нет" button, so Enter alone
// answers no and Вопрос returns false.
TEST(Окно_вопроса, Enter_сразу_после_открытия_отвечает_нет) {
  Диалоги_окнами диалоги;
  QString текст_окна;
  QWidget* фокус = nullptr;
  Робот робот([&](QWidget* окно, bool) {
    auto* вопрос = qobject_cast<QDialog*>(окно);
    ASSERT_NE(dynamic_cast<TФорма_вопрос_с_выбором*>(вопрос), nullptr);
    текст_окна = вопрос->findChild<QLabel*>("Надпись_текст_вопроса")->text();
    фокус = вопрос->focusWidget();
    QTest::keyClick(фокус, Qt::Key_Return);
  });
  // The leading newline is passed on unchanged: the label must show exactly the string it was
  // given.
  EXPECT_FALSE(диалоги.Вопрос("\nПродолжить?"));
  EXPECT_EQ(текст_окна, "\nПродолжить?");
  EXPECT_EQ(фокус, диалоги.Форма_вопрос_с_выбором().Кнопка_нет());
}

// Each showing gets three close attempts before an answer. After each attempt, устояло stays true
// only while the window is still visible. The counter goes back to 0 before the answer click, so
// the second showing again goes through all three attempts.
TEST(Окно_вопроса, закрывается_только_ответом_и_каждый_раз_начинает_с_нет) {
  Диалоги_окнами диалоги;
  auto& вопрос = диалоги.Форма_вопрос_с_выбором();
  int попыток_закрыть = 0;
  bool устояло = true;
  bool ответить_да = true;
  Робот робот([&](QWidget*, bool) {
    if (попыток_закрыть < 3) {
      // Alt+F4 (a close request), Esc, and a close box that is not there.
      if (попыток_закрыть == 0) вопрос.close();
      if (попыток_закрыть == 1) QTest::keyClick(&вопрос, Qt::Key_Escape);
      if (попыток_закрыть == 2) вопрос.reject();
      ++попыток_закрыть;
      // This ANDs in the visibility after every attempt, so a single successful close is enough to
      // fail the test.
      устояло = устояло && вопрос.isVisible();
      return;
    }
    попыток_закрыть = 0;
    (ответить_да ? вопрос.Кнопка_да() : вопрос.Кнопка_нет())->click();
  });
  EXPECT_TRUE(диалоги.Вопрос("первый"));
  EXPECT_TRUE(устояло);
  // The window flags must lack the close-box hint, not only ignore the close request.
  EXPECT_FALSE(вопрос.windowFlags() & Qt::WindowCloseButtonHint);
  // The answer of the last showing does not carry over.
  ответить_да = false;
  EXPECT_FALSE(диалоги.Вопрос("второй"));
  // The reply stored from the first showing ("Да") must not survive into the second one.
  EXPECT_FALSE(вопрос.Ответ_да());
}

// The error window and the message window are checked in turn. Each robot call records the title,
// the label text and the window size, then closes the window with Escape on its close button.
TEST(Окна_сообщений, показывают_свой_текст_и_закрываются_по_Esc) {
  Диалоги_окнами диалоги;
  struct Показ {
    QString заголовок, текст;
    QSize размер;
  };
  std::vector<Показ> показы;
  Робот робот([&](QWidget* окно, bool) {
    auto* надпись = окно->findChild<QLabel*>("Область_текста_сообщения");
    // The two window kinds name their text label differently, so the second name is the fallback.
    if (надпись == nullptr) надпись = окно->findChild<QLabel*>("Надпись_текст_сообщения");
    ASSERT_NE(надпись, nullptr);
    показы.push_back({окно->windowTitle(), надпись->text(), окно->size()});
    QTest::keyClick(окно->findChild<QPushButton*>("Кнопка_закрыть"), Qt::Key_Escape);
  });
  диалоги.Ошибка("\nНеверное количество классов.");
  диалоги.Сообщение("Урок не назначен.");
  ASSERT_EQ(показы.size(), 2u);
  EXPECT_EQ(показы[0].заголовок, "Сообщение об ошибке");
  EXPECT_EQ(показы[0].текст, "\nНеверное количество классов.");
  // These are the exact sizes for these short texts, given to compare with the long-text test
  // below.
  EXPECT_EQ(показы[0].размер, QSize(560, 101));
  EXPECT_EQ(показы[1].заголовок, "Сообщение");
  // The message window adds a leading newline, so "Урок не назначен." is shown as "\nУрок не
  // назначен.". The error text already began with "\n" and is shown without a second one.
  EXPECT_EQ(показы[1].текст, "\nУрок не назначен.");
  EXPECT_EQ(показы[1].размер, QSize(537, 96));
}

// Texts carry names the user typed; markup in a name is shown as typed.
TEST(Окна_сообщений, текст_без_разметки) {
  // All five dialog kinds are checked with the same name containing markup. Each pair recorded is
  // the label text and its text format.
  Диалоги_окнами диалоги;
  std::vector<std::pair<QString, Qt::TextFormat>> показы;
  Робот робот([&](QWidget* окно, bool) {
    QLabel* надпись = nullptr;
    // The label names are tried in order and the first one found wins. "qt_msgbox_label" is the
    // label inside a QMessageBox.
    for (const char* имя : {"Область_текста_сообщения", "Надпись_текст_сообщения",
                            "Надпись_текст_вопроса", "qt_msgbox_label"})
      if (!надпись) надпись = окно->findChild<QLabel*>(имя);
    ASSERT_NE(надпись, nullptr);
    показы.emplace_back(надпись->text(), надпись->textFormat());
    окно->close();
    // The question window ignores close(), so a still-visible window is answered by clicking its
    // first push button.
    if (окно->isVisible()) окно->findChild<QPushButton*>()->click();
  });
  const std::string имя = "Предмет <i>x</i>";
  диалоги.Ошибка(имя);
  диалоги.Сообщение(имя);
  диалоги.Вопрос(имя);
  диалоги.Простое_сообщение(имя);
  диалоги.Стандартная_ошибка(имя);
  ASSERT_EQ(показы.size(), 5u);
  for (const auto& [текст, формат] : показы) {
    // This uses endsWith because some windows put a newline before the text.
    EXPECT_TRUE(текст.endsWith("Предмет <i>x</i>")) << текст.toStdString();
    // Plain text format keeps "<i>x</i>" as literal characters instead of italics.
    EXPECT_EQ(формат, Qt::PlainText) << текст.toStdString();
  }
}

// The text is twelve copies of one sentence, enough to need several wrapped lines.
TEST(Окна_сообщений, длинный_текст_увеличивает_окно_а_не_обрезается) {
  Диалоги_окнами диалоги;
  QString длинный;
  for (int i = 0; i < 12; ++i) длинный += "Очень длинное предупреждение о данных шага. ";
  int высота_окна = 0;
  bool помещается = false;
  Робот робот([&](QWidget* окно, bool) {
    auto* надпись = окно->findChild<QLabel*>("Область_текста_сообщения");
    высота_окна = окно->height();
    // The label must be at least as tall as its wrapped text needs for its width, and it must end
    // above the button. Together these show that nothing was clipped or covered.
    помещается = надпись->height() >= надпись->heightForWidth(надпись->width()) &&
                 надпись->geometry().bottom() < окно->findChild<QPushButton*>()->geometry().top();
    окно->findChild<QPushButton*>("Кнопка_закрыть")->click();
  });
  диалоги.Ошибка(длинный.toStdString());
  // The height must exceed the 101 that the short error window had.
  EXPECT_GT(высота_окна, 101);
  EXPECT_TRUE(помещается);
}

// The question is asked from a thread-pool thread. The robot records the thread that runs the
// window, and it must be the application's GUI thread.
TEST(Окна_сообщений, вызов_из_потока_расчёта_ждёт_ответа_в_потоке_интерфейса) {
  Диалоги_окнами диалоги;
  QThread* поток_окна = nullptr;
  Робот робот([&](QWidget* окно, bool) {
    поток_окна = QThread::currentThread();
    static_cast<TФорма_вопрос_с_выбором*>(окно)->Кнопка_да()->click();
  });
  // -1 means "not answered yet", so the wait below ends only once the pool thread has stored 0 or
  // 1. The value is atomic because one thread writes it and another reads it.
  std::atomic<int> ответ{-1};
  QThreadPool::globalInstance()->start([&] { ответ = диалоги.Вопрос("Из задачи?") ? 1 : 0; });
  ASSERT_TRUE(Дождаться([&] { return ответ.load() >= 0; }));
  EXPECT_EQ(ответ.load(), 1);
  EXPECT_EQ(поток_окна, QApplication::instance()->thread());
}

// What the top level shows for each kind of failure, and how the program ends.
// Qt's own windows speak Russian: the file dialog of the restore, the buttons of
// the standard message boxes.
TEST(Окна_Qt, по_русски) {
  // The non-native dialog is needed so Qt's own widgets, with their object names, exist for
  // findChild. The checks pass only if Qt's Russian translations are in effect.
  QFileDialog выбор(nullptr, "Окно поиска архивного файла");
  выбор.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(выбор.findChild<QLabel*>("lookInLabel")->text(), "Перейти к:");
  EXPECT_EQ(выбор.findChild<QLabel*>("fileNameLabel")->text(), "&Имя файла:");
  auto* кнопки = выбор.findChild<QDialogButtonBox*>();
  ASSERT_NE(кнопки, nullptr);
  EXPECT_EQ(кнопки->button(QDialogButtonBox::Open)->text(), "&Открыть");
  EXPECT_EQ(кнопки->button(QDialogButtonBox::Cancel)->text(), "Отмена");
  // This is a standard QMessageBox, whose Yes and No buttons must also be translated.
  QMessageBox окно(QMessageBox::Question, "Вопрос", "?", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(окно.button(QMessageBox::Yes)->text(), "&Да");
  EXPECT_EQ(окно.button(QMessageBox::No)->text(), "&Нет");
}

// Each case gives a failure to raise, the window expected, its exact text and the exit code. The
// first case shows the text format "Исключение :   <what> в модуле :  <module>". The second case
// nests two guards, and the inner module's name is the one reported. The third uses Проверить,
// which gives a simple message with the bare text.
TEST(Обработка_исключения, текст_и_окно_по_виду_сбоя) {
  struct Случай {
    std::function<void()> сбой;
    Диалоги_по_сценарию::Вид окно;
    std::string текст;
    int код;
  };
  const Случай случаи[] = {
      {[] {
         Под_охраной("Сохранение_главной_записи",
                     [] { throw std::runtime_error("Диск переполнен"); });
       },
       Диалоги_по_сценарию::Вид::Стандартная_ошибка,
       "Исключение :   Диск переполнен в модуле :  Сохранение_главной_записи", 1},
      {[] {
         Под_охраной("Формирование_параллелепипеда", [] {
           Под_охраной("Максимальный_поток",
                       [] { Внутренняя_остановка("Модуль: Максимальный_поток - нет пути"); });
         });
       },
       Диалоги_по_сценарию::Вид::Стандартная_ошибка,
       "Исключение :   Модуль: Максимальный_поток - нет пути в модуле :  Максимальный_поток", 1},
      {[] {
         Под_охраной("Главный_цикл",
                     [] { Проверить(false, "Модуль: Главный_цикл - сбой счетчика"); });
       },
       Диалоги_по_сценарию::Вид::Простое_сообщение, "Модуль: Главный_цикл - сбой счетчика", 1},
  };
  for (const auto& с : случаи) {
    // Scripted dialogs record each call instead of showing a window. A fresh instance per case
    // keeps the counts separate.
    Диалоги_по_сценарию диалоги;
    std::vector<int> коды;
    try {
      с.сбой();
      // This line is reached only if сбой did not throw.
      FAIL() << "no failure";
    } catch (...) {
      // The exit function is a recorder here, so the program keeps running and the code can be
      // checked.
      Обработка_исключения(std::current_exception(), диалоги, [&](int к) { коды.push_back(к); });
    }
    // Each failure must produce exactly one window.
    ASSERT_EQ(диалоги.вызовы.size(), 1u);
    EXPECT_EQ(диалоги.вызовы[0].вид, с.окно);
    EXPECT_EQ(диалоги.вызовы[0].текст, с.текст);
    EXPECT_EQ(коды, std::vector<int>{с.код});
  }
}

// The user's refusal ends the program with code 0 and shows no window at all.
TEST(Обработка_исключения, отказ_пользователя_завершает_молча) {
  Диалоги_по_сценарию диалоги;
  std::vector<int> коды;
  Обработка_исключения(std::make_exception_ptr(Завершение_программы{}), диалоги,
                       [&](int к) { коды.push_back(к); });
  EXPECT_TRUE(диалоги.вызовы.empty());
  EXPECT_EQ(коды, std::vector<int>{0});
}

TEST(Обработка_исключения, сбой_в_обработчике_окна_сообщается_на_его_границе) {
  // This assumes the test application is a Приложение_корвелла. The dialogs and the exit hook are
  // installed on it, so the wrapper reports through them.
  auto* приложение = static_cast<Приложение_корвелла*>(QApplication::instance());
  Диалоги_по_сценарию диалоги;
  std::vector<int> коды;
  приложение->Установить_диалоги(&диалоги);
  приложение->Установить_завершение([&](int к) { коды.push_back(к); });
  QPushButton кнопка("Сохранить");
  // The failure never crosses Qt's frames: the handler's wrapper reports it, and
  // the click returns normally.
  bool после_щелчка = false;
  QObject::connect(&кнопка, &QPushButton::clicked, Обработчик([](bool) {
                     Под_охраной("Сохранение_главной_записи",
                                 [] { throw std::runtime_error("Нет доступа"); });
                   }));
  // This second slot runs after the failing one. Its flag proves the click carried on to later
  // slots.
  QObject::connect(&кнопка, &QPushButton::clicked, [&] { после_щелчка = true; });
  // The click is queued so that it runs inside the event loop, the way a real click does.
  QTimer::singleShot(0, &кнопка, [&] { кнопка.click(); });
  ASSERT_TRUE(Дождаться([&] { return !коды.empty(); }));
  // The defaults are restored before the locals they point to go out of scope. The application
  // object outlives this test.
  приложение->Установить_диалоги(nullptr);
  приложение->Установить_завершение(Немедленное_завершение);
  EXPECT_EQ(коды, std::vector<int>{1});
  EXPECT_TRUE(после_щелчка);
  EXPECT_EQ(
      диалоги.Тексты(Диалоги_по_сценарию::Вид::Стандартная_ошибка),
      std::vector<std::string>{"Исключение :   Нет доступа в модуле :  Сохранение_главной_записи"});
}

// currentCellChanged carries four ints. A two-argument handler gets only the first two (row,
// column), and a zero-argument handler gets none.
TEST(Обработка_исключения, обработчик_берёт_столько_аргументов_сигнала_сколько_хочет) {
  int строка = -1, столбец = -1, вызовов = 0;
  QTableWidget таблица(3, 3);
  QObject::connect(&таблица, &QTableWidget::currentCellChanged,
                   Обработчик([&](int с, int к) { строка = с, столбец = к; }));
  QObject::connect(&таблица, &QTableWidget::currentCellChanged, Обработчик([&] { ++вызовов; }));
  // The single change to (2, 1) gives row 2, column 1 and exactly one call of each handler.
  таблица.setCurrentCell(2, 1);
  EXPECT_EQ(строка, 2);
  EXPECT_EQ(столбец, 1);
  EXPECT_EQ(вызовов, 1);
}

// A form whose size changes between showings opens where it opened before,
// relative to the main window, and follows the main window when that moves; a
// dialog its own code places keeps its place.
TEST(Места_диалогов, на_том_же_месте_относительно_главного_окна) {
  // The main window must be shown for its frame geometry to be real.
  QWidget главное;
  главное.setGeometry(40, 30, 600, 400);
  главное.show();
  Запоминать_места_диалогов(&главное);
  QDialog форма(&главное);
  форма.setObjectName("Форма_для_места");
  auto* надпись = new QLabel("Кого заменяем: Иванова", &форма);
  (new QVBoxLayout(&форма))->addWidget(надпись);
  {
    QPoint где;
    Робот робот([&](QWidget* окно, bool впервые) {
      // Only the first robot call of each showing records the position and closes the form.
      if (!впервые) return;
      // The position is stored as an offset from the main window's frame centre, so a moved main
      // window can be compared.
      где = окно->pos() - главное.frameGeometry().center();
      static_cast<QDialog*>(окно)->reject();
    });
    форма.exec();
    const QPoint первое = где;
    // Longer texts make it wider and taller: the toolkit alone would centre it elsewhere.
    надпись->setText("Кого заменяем: Преображенская-Кузнецова Александра\nКем заменяем: Петров");
    // adjustSize makes the form grow to fit the longer texts before the second showing.
    форма.adjustSize();
    форма.exec();
    EXPECT_EQ(где, первое);
    // After the main window moves by (60, 60), the form must keep the same offset, so it follows
    // the main window.
    главное.move(100, 90);
    форма.exec();
    EXPECT_EQ(где, первое);
  }

  QDialog своё_место(&главное);
  своё_место.resize(120, 80);
  // This dialog places itself before exec. Its own position must win over any remembered place.
  своё_место.move(5, 7);
  QPoint место;
  Робот второй([&](QWidget* окно, bool впервые) {
    // The first robot is gone by now, but this one still acts only on its own dialog.
    if (окно != &своё_место || !впервые) return;
    место = окно->pos();
    своё_место.reject();
  });
  своё_место.exec();
  EXPECT_EQ(место, QPoint(5, 7));
}

}  // namespace
}  // namespace korvella
