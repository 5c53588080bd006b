#pragma once

// Every text the dcdrive windows show, as the users know them (blanks and letters exactly as
// they stand): captions, menu items, hints, labels, grid headers, the reference tables and the
// file-dialog filters. The core uses the ones its operations need (filters, grid headers, edit
// labels); the messages an operation shows stay beside that operation.

#include <array>

namespace dcdrive {

// Windows
inline constexpr const char* kMainCaption = "Программа расчета энергетических показателей электропривода";
inline constexpr const char* kTachoEditorCaption = "Построение тахограммы и нагрузочной диаграммы";
inline constexpr const char* kMotorWindowCaption = "Ввод данных";
inline constexpr const char* kGeneratorMotorCaption = " Ввод данных для системы Г-Д";
inline constexpr const char* kConverterMotorCaption = "Ввод данных для расчета системы ТП-Д";
inline constexpr const char* kCoefficientCaption = "Ввод коэффициентов";
inline constexpr const char* kAboutCaption = "О программе.";
// Charts
inline constexpr const char* kChartTitle = "Тахограмма и нагрузочная диаграмма";
// Main window menu
inline constexpr const char* kMenuFile = "Файл";
inline constexpr const char* kMenuLoadDiagram = "Загрузить данные тахограммы";
inline constexpr const char* kMenuLoadMotor = "Загрузить данные двигателя";
inline constexpr const char* kMenuSaveDiagram = "Сохранить данные диаграммы";
inline constexpr const char* kMenuSaveMotor = "Сохранить данные двигателя";
inline constexpr const char* kMenuExit = "Выход";
inline constexpr const char* kMenuInput = "Ввод данных";
inline constexpr const char* kMenuTachogram = "Тахограмма";
inline constexpr const char* kMenuMotor = "Двигатель";
inline constexpr const char* kMenuCalculation = "Расчет";
inline constexpr const char* kMenuGeneratorMotor = "Схема Г-Д";
inline constexpr const char* kMenuConverterMotor = "Схема ТП-Д";
inline constexpr const char* kMenuHelp = "Помощь";
inline constexpr const char* kMenuHelpContents = "Справка";
inline constexpr const char* kMenuAbout = "О программе";
// Help window
inline constexpr const char* kHelpCaption = "Справка";
// The grey text of the empty memo, not part of the report: the way to a first calculation.
inline constexpr const char* kMemoPlaceholder
    = "Здесь появятся результаты расчета.\n\n"
      "Как получить первый расчет:\n"
      "1. Тахограмма: «Файл» → «Загрузить данные тахограммы» или «Ввод данных» → «Тахограмма» "
      "(введите точки и нажмите кнопку с зеленой галочкой — «Принять введёные значения»).\n"
      "2. Двигатель: «Файл» → «Загрузить данные двигателя» или «Ввод данных» → «Двигатель», "
      "затем кнопка с зеленой галочкой — «Принятие изменений».\n"
      "3. «Расчет» → «Схема Г-Д» или «Схема ТП-Д».\n\n"
      "Подробнее — «Помощь» → «Справка» (F1).";
// The submenu of "Файл" with the files last opened or saved, and its item that empties it.
inline constexpr const char* kMenuRecentFiles = "Недавние файлы";
inline constexpr const char* kMenuClearRecentFiles = "Очистить список";
// Main window tool button hints
inline constexpr const char* kHintLoadDiagram = "Загрузить данные тахограммы";
inline constexpr const char* kHintLoadMotor = "Загрузить данные двигателя";
inline constexpr const char* kHintSaveDiagram = "Сохранить диаграмму";
inline constexpr const char* kHintSaveMotor = "Сохранить данные двигателя";
inline constexpr const char* kHintShowResults = "Показать результаты расчета";
inline constexpr const char* kHintClear = "Очистить";
inline constexpr const char* kHintShowChart = "Показать график тахограммы и нагрузочной диаграммы ";
// The comparison of the two systems: its item in "Расчет" and its tool button.
inline constexpr const char* kMenuComparison = "Сравнение способов";
inline constexpr const char* kHintComparison = "Сравнение способов: итоги цикла и затраты на энергию за год";
// The calculation trail: its item in "Расчет" and its tool button after the comparison's.
inline constexpr const char* kMenuTrail = "Ход расчета";
inline constexpr const char* kHintTrail
    = "Ход расчета: промежуточные величины и ответы последнего расчета каждой схемы по участкам";
// The check of the last calculation's energy balance: its item in "Расчет", its tool button and
// the line above its table.
inline constexpr const char* kMenuCheck = "Проверка";
inline constexpr const char* kHintCheck = "Проверка: энергетический баланс участков последнего расчета";
inline constexpr const char* kCheckExplanation
    = "Для каждого участка последнего расчета: потери Ап и Aст не меньше нуля, время процесса Ту не "
      "меньше нуля; для цикла: работа нагрузки Wп не меньше нуля и КПД от 0 до 1. Нарушенный баланс "
      "выделен красным: такие величины расчет получил вне физического смысла.";
// Load diagram editor tool button hints
inline constexpr const char* kHintDraw = "Построить графики";
inline constexpr const char* kHintReset = "Сбросить данные тахограммы и нагрузочной диаграммы";
inline constexpr const char* kHintLoadDiagrams = "Загрузить данные диаграмм";
inline constexpr const char* kHintSaveDiagrams = "Сохранить данные диаграмм";
inline constexpr const char* kHintSavePicture = "Согхранить диаграммы";
inline constexpr const char* kHintAccept = "Принять введёные значения";
// Motor window
inline constexpr const char* kMotorGroupBox = " Ввод параметров ЭД ";
inline constexpr const char* kFieldGroupBox = " Параметры обмотки возбуждения ";
inline constexpr const char* kHintMotorLoad = "Загрузить данные двигателя";
inline constexpr const char* kHintMotorSave = "Сохранить данные двигателя";
inline constexpr const char* kHintMotorCancel = "Отмена изменений";
inline constexpr const char* kHintMotorAccept = "Принятие изменений";
// Generator-motor window
inline constexpr const char* kGeneratorResistanceLabel = "Сопротивление ОЯ  Rгс, Ом";
inline constexpr const char* kGeneratorFieldResistanceLabel = "- генератора Rвг, Ом";
inline constexpr const char* kGeneratorFieldInductanceLabel = "- генератора Lвг, Гн";
inline constexpr const char* kGeneratorFieldGroupBox = " Параметры обмотки возбуждения ";
inline constexpr const char* kGeneratorSourceDataBox = "Выводить исходные данные";
inline constexpr const char* kGeneratorOk = "ОК";
inline constexpr const char* kGeneratorCancel = "Отмена";
// Converter-motor window
inline constexpr const char* kConverterEmfLabel = "Э.Д.С. ТП Еп, В";
inline constexpr const char* kConverterResistanceLabel = "Сопротивление ТП Rп, Ом";
inline constexpr const char* kTransformerLossLabel = "Потери холостого хода трансформатора  Рх, Вт";
inline constexpr const char* kRampGeneratorBox = "Наличие задатчика интенсивности";
inline constexpr const char* kConverterGroupBox = " Система ТП-Д ";
inline constexpr const char* kConverterSourceDataBox = "Выводить исходные данные?";
// Coefficient window
inline constexpr const char* kKiLabel = "Кi =";
inline constexpr const char* kKfLabel = "Kф =";
inline constexpr const char* kCoefficientGroupBox = " Вводимые даные ";
inline constexpr const char* kKiTableTitle = " Таблица коэффициентов переменных потерь Ki";
inline constexpr const char* kKiTableMotorType = "Тип двигателя";
inline constexpr const char* kKiTableFrequency1 = "Частота первой";
inline constexpr const char* kKiTableFrequency2 = "гармоники тока , Гц";
inline constexpr const char* kKiTableKi = "Ki";
inline constexpr const char* kKfTableTitle = "Таблица коэффициентов формы тока Кф";
inline constexpr const char* kKfTableSine1 = "Синусоидальная ";
inline constexpr const char* kKfTableSine2 = "форма тока";
inline constexpr const char* kKfTableRectangle1 = "Прямоугольная ";
inline constexpr const char* kKfTableRectangle2 = "форма тока";
inline constexpr const char* kKfTableAngle1 = "Угол прово-";
inline constexpr const char* kKfTableAngle2 = "димости, град";
inline constexpr const char* kKfTableKf = "Кф";
// About box
inline constexpr const char* kAboutTitle1 = "Программа расчета энергетических";
inline constexpr const char* kAboutTitle2 = "показателей электроприводов постоян -";
inline constexpr const char* kAboutTitle3 = "ного тока";
inline constexpr const char* kAboutText1 = "Программа производит расчет потерь энергии в системе замкнутого";
inline constexpr const char* kAboutText2
    = "регулирования по схеме ТП-Д и Г-Д при работе в холостую и при постоян - ";
inline constexpr const char* kAboutText3
    = "ной нагрузке с Мс=const  в установившихся и переходных режимах, учиты-";
inline constexpr const char* kAboutText4 = "вая наличие задатчика интенсивности или его отсутствие";

// Rows of the table of variable-loss factors: motor type (on the first row of its group),
// frequency of the first current harmonic in Hz, Ki; decimals with a full stop as printed.
inline constexpr const char* kKiTableRows[][3] = {
    { "ПБС1-43", "100", "1.1" },
    { "", "150", "1.15" },
    { "", "300", "1.2" },
    { "2П-160", "100", "1.1" },
    { "", "150", "1.18" },
    { "", "300", "1.22" },
    { "2П-112", "100", "1.05" },
    { "", "150", "1.1" },
    { "", "300", "1.15" },
    { "2П-200", "100", "1.3" },
    { "", "150", "1.36" },
    { "", "300", "1.38" },
};

// Rows of the table of current form factors: conduction angle in degrees, Kф of sinusoidal and
// of rectangular current; decimals with a full stop as printed.
inline constexpr const char* kKfTableRows[][3] = {
    { "180", "1.57", "1.41" },
    { "120", "1.87", "1.73" },
    { "90", "2.22", "2.0" },
    { "60", "2.27", "2.45" },
    { "30", "3.99", "3.46" },
};

// Headers of the load diagram editor's grid, columns 0 .. 5.
inline constexpr std::array<const char*, 6> kTachoGridHeaders = {
    "    Точка №",
    "    Время,с",
    "  Скорость, 1/c",
    "  Cтат. момент, Н*м ",
    "  Ускорение",
    "  Момент инерции,кг-м^2",
};
// The labels of the motor window's Edit1 .. Edit13.
inline constexpr std::array<const char*, 13> kMotorEditLabels = {
    "Номинальное напряжение Uн, B",
    "Номинальный ток Iн, А",
    "Номинальная скорость Wн, 1/cек",
    "Сопротивление обмотки якоря, суммарное Rя, Ом",
    "Номинальная мощность Pн, кВт",
    "Момент инерции суммарный Jc, кг*м*м",
    "Продолжительность включения ПВ, %",
    "Коэффициент ухудшения теплоотдачи В",
    "Коэффициент перегрузки ЭД, К",
    "Момент статический Мс, Н*м",
    "Ток холостого хода , Iхх, A",
    "Номинальное напряжение ОВ, Uвн, B",
    "Номинальный ток ОВ, Iвн, А",
};

// File-dialog filters: the load diagram editor's ".tah" files, its chart pictures and the
// motor window's ".dpt" files.
inline constexpr const char* kTachoFileFilter = "Файлы тахограмм|*.tah";
inline constexpr const char* kChartPictureFilter = "Точечьный рисунок BMP|*.bmp";
inline constexpr const char* kMotorFileFilter = "Файлы данных ЭД|*.dpt";

// What `dcdrive --help` prints.
inline constexpr const char* kCommandLineHelp
    = "Использование: dcdrive [ФАЙЛ ...]\n"
      "Программа расчета энергетических показателей электропривода постоянного тока.\n"
      "\n"
      "Каждый названный файл открывается так же, как его открывают команды меню «Файл»:\n"
      "  *.tah  тахограмма (в таблицу тахограммы; принимается и показывается на графике);\n"
      "  *.dpt  данные двигателя (в окно «Ввод данных», чтобы принять их).\n"
      "\n"
      "Параметры:\n"
      "  -h, --help     показать эту справку и выйти\n"
      "  -v, --version  показать версию программы и выйти\n";

// The comparison window's help line: what the two systems' energy figures count and leave out.
inline constexpr char kDcComparisonNote[]
    = "W — энергия, потребляемая за цикл: работа нагрузки на валу плюс потери. Обе системы учитывают "
      "одни и те же потери двигателя (медь якоря, постоянные потери и возбуждение), но не одни и те же "
      "потери питания: «Схема ТП-Д» учитывает потери преобразователя и трансформатора, «Схема Г-Д» — "
      "только медь якоря генератора; постоянные потери и возбуждение генератора и потери его приводного "
      "двигателя, которые идут и в паузах, не учтены. Поэтому ни одна система не отмечается как более "
      "дешевая.";

} // namespace dcdrive
