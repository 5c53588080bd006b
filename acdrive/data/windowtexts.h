#pragma once

// Every text the acdrive windows show, as the users of the program know it: captions, menu
// items, hints, labels, grid headers and file-dialog filters. Kept in one place so that a text
// is written once, byte for byte (some deliberately hold a Latin letter or a double blank). The
// core uses the ones its operations need (filters, grid headers); the messages an operation
// shows stay beside that operation.

#include <array>

namespace acdrive {

inline constexpr char kMainCaption[] = "Расчет энергетических показателей ЭП переменного тока";
inline constexpr char kSecondGraphGroup[] = "2-й график";
inline constexpr char kComparisonGroup[] = " Расчет ";
inline constexpr char kComparisonEfficiency[] = "КПД";
inline constexpr char kComparisonPowerFactor[] = "сos f";
inline constexpr char kComparisonActivePower[] = "P";
inline constexpr char kComparisonReactivePower[] = "Q";
inline constexpr char kChartTitleFirst[] = "Тахограмма и";
inline constexpr char kChartTitleSecond[] = "нагрузочная диаграмма";
inline constexpr char kTimeAxis[] = "время";
inline constexpr char kSpeedAxis[] = "скорость";
inline constexpr char kLoadSeriesInitial[] = "Момент";
inline constexpr char kBarChartTitle[] = "Cоотношение расчетных величин";
inline constexpr char kMenuData[] = "Данные";
inline constexpr char kMenuCalculation[] = "Расчет";
inline constexpr char kMenuMotor[] = "Двигатель";
inline constexpr char kMenuSingleSpeed[] = "односкоростной";
inline constexpr char kMenuWoundRotor[] = "фазный";
inline constexpr char kMenuCageRotor[] = "короткозамкнутый";
inline constexpr char kMenuMultiSpeed[] = "многоскоростной";
inline constexpr char kMenuDiagram[] = "диаграмма...";
inline constexpr char kMenuPrint[] = "Печать";
inline constexpr char kMenuChoosePrinter[] = "Выбор принтера...";
inline constexpr char kMenuHelp[] = "?";
inline constexpr char kMenuHelpContents[] = "справка";
inline constexpr char kMenuAbout[] = "О программе...";
inline constexpr char kMenuExit[] = "Выход";
inline constexpr char kHintLoadDiagram[] = "Загрузить диаграмму";
inline constexpr char kHintLoadMotor[] = "Закрузить параметры двигателя";
inline constexpr char kHintSaveChart[] = "Сохранить диаграмму";
inline constexpr char kBitmapFilter[] = "Точечные рисунки|*.bmp";
inline constexpr char kHintSaveMotor[] = "Сохранить параметры двигателя";
inline constexpr char kHintShowResults[] = "Показать результаты расчета";
inline constexpr char kHintClear[] = "Очистить";
inline constexpr char kHintShowTachogram[] = "Показать график тахограммы и нагрузочной диаграммы";
inline constexpr char kHintShowComparison[] = "Показать соотношения величин";
inline constexpr char kHintSample[] = "Заполнить данные (для отладки)";
// The comparison of the methods: its item in "Расчет" and its tool button after the comparison
// charts, and the export of the per-stretch results in "Данные".
inline constexpr char kMenuComparison[] = "Сравнение способов";
inline constexpr char kHintComparison[] = "Сравнение способов: итоги цикла и затраты на энергию за год";
inline constexpr char kMenuExportResults[] = "Экспорт результатов (CSV)...";
// The calculation trail: its item in "Расчет" and its tool button after the comparison's.
inline constexpr char kMenuTrail[] = "Ход расчета";
inline constexpr char kHintTrail[]
    = "Ход расчета: промежуточные величины и ответы последнего расчета каждого способа по участкам";
// The check of the methods' stretches: its item in "Расчет", its tool button and the line above
// its table.
inline constexpr char kMenuCheck[] = "Проверка";
inline constexpr char kHintCheck[] = "Проверка: участки против схемы замещения и энергетического баланса";
inline constexpr char kCheckExplanation[]
    = "Для каждого участка последних расчетов способов: величины способа рядом с величинами схемы "
      "замещения двигателя в рабочей точке, которую способ подразумевает, и отклонение. Большое "
      "отклонение говорит, что эмпирическая модель способа далека от того, что сделал бы сам "
      "двигатель в этой точке. Нарушенный энергетический баланс (потери меньше нуля, энергия меньше "
      "энергии в воздушном зазоре, КПД вне 0…1 или выше 1 − s, возврат больше кинетической энергии) "
      "выделен красным.";
inline constexpr char kHintExit[] = "Выход из программы";
inline constexpr char kNumberDialogCaption[] = "Ввод параметра";
inline constexpr char kChoiceDialogCaption[] = "Выбор ";
// The second button of both prompt dialogs: it cancels the question and stops the calculation.
inline constexpr char kCancelButton[] = "Отмена";
inline constexpr char kEditorCaption[] = "Тахограмма и нагрузочная диаграмма";
inline constexpr char kGradientCheck[] = "градиент";
inline constexpr char kErrorPanel[] = " Ошибка ";
inline constexpr char kErrorPanelOk[] = "ОК";
inline constexpr char kHintBuild[] = "Построить графики";
inline constexpr char kHintReset[] = "Сбросить данные диаграмм";
inline constexpr char kHintOpenDiagram[] = "Открыть данные диаграмм";
inline constexpr char kHintSaveDiagram[] = "Сохранить данные диаграмм";
inline constexpr char kHintSavePicture[] = "Сохранить изображение диаграмм";
inline constexpr char kHintAccept[] = "Принять введеные значения";
inline constexpr char kSplashTitle1[] = "Программа расчета";
inline constexpr char kSplashTitle2[] = "энергетических показателей";
inline constexpr char kSplashTitle3[] = "электроприводов переменного тока";

// The grey text of the empty results pane at start, until the first line of a report: the way
// in for a first-time user. Not part of the report; "\n" breaks its lines.
inline constexpr char kResultsPlaceholder[]
    = "Здесь появятся результаты расчетов.\n"
      "\n"
      "С чего начать:\n"
      "1. Загрузите нагрузочную диаграмму (кнопка «Загрузить диаграмму» на панели) или введите ее: "
      "«Данные» → «диаграмма...».\n"
      "2. Введите данные двигателя: «Данные» → «Двигатель».\n"
      "3. Выберите способ в меню «Расчет» и ответьте на вопросы расчета.\n"
      "\n"
      "Чтобы увидеть готовый пример, нажмите кнопку «Заполнить данные (для отладки)» (планшет на "
      "панели), затем «Расчет» → «РСР».";

// Captions of windows that only this program has: the help window.
inline constexpr char kHelpCaption[] = "Справка";
// The about box has neither border nor close box: a line under its picture says how to close it.
inline constexpr char kSplashCloseHint[] = "Щелкните по рисунку, чтобы закрыть";

// The submenu of "Данные" with the files last opened or saved, and its item that empties it.
inline constexpr char kMenuRecentFiles[] = "Недавние файлы";
inline constexpr char kMenuClearRecentFiles[] = "Очистить список";

// What `acdrive --help` prints.
inline constexpr char kCommandLineHelp[]
    = "Использование: acdrive [ФАЙЛ ...]\n"
      "Расчет энергетических показателей ЭП переменного тока.\n"
      "\n"
      "Каждый названный файл открывается так же, как его открывают кнопки главного окна:\n"
      "  *.tah  тахограмма и нагрузочная диаграмма (в таблицу окна тахограммы);\n"
      "  *.mot  параметры двигателя (в окно «Параметры двигателя», чтобы принять их).\n"
      "\n"
      "Параметры:\n"
      "  -h, --help     показать эту справку и выйти\n"
      "  -v, --version  показать версию программы и выйти\n";

// The tachogram editor's error panel, shown when a grid read meets a cell that is not a number.
inline constexpr char kErrorPanelText[] = "Введеные данные содержат ошибку повторите ввод";
// Headers of the editor's grid, columns 0 .. 5.
inline constexpr std::array<const char*, 6> kDiagramGridHeaders = {
    " Точка № ",
    " Время ,с ",
    " Cкорость ,1/с ",
    " Cтат. момент,Н*м : ",
    " Ускорение ",
    " Момент инерции, кг-м:^2 ",
};
// The filter of the ".tah" open and save dialogs.
inline constexpr char kDiagramFilter[] = "Файлы тахограмм и нагрузочных диаграмм|*.tah";

// The motor window "Параметры двигателя"; its load and save buttons share their hints with the
// main window's tool buttons (kHintLoadMotor, kHintSaveMotor).
inline constexpr char kMotorWindowCaption[] = "Параметры двигателя";
inline constexpr char kStepLabel[] = "Ступень №";
inline constexpr char kRotorTypeLabel[] = "Тип ротора :";
// Shown after "Тип ротора :".
inline constexpr char kWoundRotorText[] = "    Фазный";
inline constexpr char kCageRotorText[] = "Короткозамкнутый";
// No rotor type chosen yet for the single-speed motor: the calculations wait for one.
inline constexpr char kNoRotorText[] = "не выбран";
inline constexpr char kHintAcceptMotor[] = "Принять изменения";
inline constexpr char kHintCancelMotor[] = "Отмена изменений";
// The labels of Edit1 .. Edit13 (index 0 is Edit1).
inline constexpr std::array<const char*, 13> kMotorFieldLabels = {
    "Номинальная мощность, кВт",
    "Номинальное фазное напряжение статора , В",
    "Синхронная скорость, 1/с",
    "Номинальное скольжение, %",
    "Критическое скольжение, %",
    "Критический момент, Нм",
    "Коэффициент полезного действия, %",
    "Номинальный коэффициент мощности ",
    "Сопротивление цепи намагничивания, Ом",
    "Активное сопротивление статора, Ом",
    "Индуктивное сопротивление статора, Ом",
    "Прив. активное сопротивление ротора, Ом",
    "Прив. индуктивное сопротивление ротора, Ом",
};
// The filter of the ".mot" open and save dialogs.
inline constexpr char kMotorFileFilter[] = "Файлы данных двигателя|*.mot";

// The window "Параметры по каталогу", opened from the motor window: catalogue figures in, the
// motor window's fields filled from the fitted circuit.
inline constexpr char kCatalogueWindowCaption[] = "Параметры по каталогу";
inline constexpr char kHintCatalogue[] = "Параметры по каталогу";
inline constexpr char kCatalogueFillButton[] = "Рассчитать и заполнить";
inline constexpr char kCatalogueCancelButton[] = "Отмена";
inline constexpr char kCatalogueAssumptionsText[]
    = "Допущения: X1 = X2′ (разделение рассеяния не меняет токи и момент); потери механические kмех, "
      "добавочные kдоб и в стали kс — доли, заданные ниже. Подбираются момент и cos φ при sн, "
      "потребляемая мощность без потерь в стали и добавочных, и Mmax/Mн; Iн, Mп/Mн и Iп/Iн "
      "только сравниваются.";
// The labels of the catalogue figures, in the order of CatalogueTexts (acdrive/calc/catalogue.h); an error
// names the field.
inline constexpr std::array<const char*, 15> kCatalogueLabels = {
    "Номинальная мощность Pн, кВт",
    "Линейное напряжение U1л, В",
    "Частота сети f, Гц",
    "Номинальная частота вращения nн, об/мин",
    "КПД ηн, %",
    "Коэффициент мощности cos φн",
    "Кратность максимального момента Mmax/Mн",
    "Число полюсов 2p (необязательно)",
    "Кратность пускового момента Mп/Mн (необязательно)",
    "Кратность пускового тока Iп/Iн (необязательно)",
    "Механические потери kмех, % от Pн",
    "Добавочные потери kдоб, % от P1н",
    "Потери в стали kс, % от суммарных потерь",
    "ЭДС ротора E2н, В (фазный ротор, необязательно)",
    "Ток ротора I2н, А (фазный ротор, необязательно)",
};
// The heading of the motor window's self-check panel, before the check is computed.
inline constexpr char kMotorCheckHeading[] = "Проверка по паспортным данным";

} // namespace acdrive
