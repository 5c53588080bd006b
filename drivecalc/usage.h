/*
 * Holds the help text of drivecalc. RunCommand writes it to the standard output for --help or -h,
 * and to the standard error after no arguments or an unknown program name. The text is the
 * runner's whole user-facing contract: the synopsis of the ac, dc and motor programs, the order in
 * which the AC set-up options apply, the answers format, the trace, totals and CSV options, the
 * JSON output and the exit statuses.
 */
#pragma once

namespace drivecalc {

// A raw string literal keeps the Cyrillic captions, quotes and column layout exactly as written,
// with no escape sequences. Being inline constexpr, the pointer is one object in every translation
// unit that includes the header. The ranges stated here are only text and are tied to nothing in
// the option readers, so each must be changed by hand alongside its reader: --points 0 .. 31,
// --speeds 1 .. 10, --hours above 0 and at most 8784, and the 104-byte motor file.
inline constexpr const char* kUsage
    = R"(drivecalc - runs the calculations of acdrive and dcdrive with recorded answers

  drivecalc ac [--sample] [--diagram FILE.tah] [--points N] [--motor FILE.mot] [--rotor wound|cage]
               [--speeds N] [--speed-motor FILE.mot ...] --method NAME [--method NAME ...]
               [--answers FILE|-] [--answer TEXT ...] [--transcript] [--json] [--trace]
               [--summary [--hours H] [--tariff C]] [--csv FILE]

  drivecalc dc --diagram FILE.tah --motor FILE.dpt [--motor-edit K=TEXT ...] --system gd|tpd
               [gd: --rgs TEXT --rvg TEXT --lvg TEXT]
               [tpd: --ep TEXT --rp TEXT --px TEXT [--ramp] [--ki TEXT] [--kf TEXT]]
               [--source-data] [--answers FILE|-] [--answer TEXT ...] [--transcript] [--json]
               [--trace] [--summary [--hours H] [--tariff C]] [--csv FILE]

  drivecalc motor --power KW --voltage V --speed RPM --efficiency PCT --cosphi C --mmax R
               [--mstart R] [--istart R] [--frequency 50|60] [--poles 2P] [--kmech PCT]
               [--kadd PCT] [--kiron PCT] [--e2 V] [--i2 A] [--json] [--write FILE]
  drivecalc motor --check FILE.mot [--json]
  drivecalc --help | --version

AC set-up, applied in this order, each as the desktop program's command:
  --sample            the sample tool button: the built-in drive (4 points, wound-rotor motor)
  --diagram FILE      the editor's open button on a fresh grid, then its grid read: the points
                      are the rows up to the last one holding a value other than 0
  --points N          sets the number of points (0 .. 31) after the set-up above
  --motor FILE        the motor window's load, then its accept
  --rotor wound|cage  the rotor type of a single-speed motor, then the menu update
  --speeds N          the multi-speed motor command with N speeds (1 .. 10), each accepted as shown
  --speed-motor FILE  (repeatable) speed k of a multi-speed motor loaded from the k-th file and
                      accepted; the number of speeds is the number of files
  A set-up file that cannot be opened, or that does not load completely (it ends short, or
  holds a value the grid or the fields cannot take, such as NaN), ends the command before any
  calculation (exit 2), with the program's message on stderr. A motor whose values lie outside
  physical sense is accepted with the program's warning on stderr (JSON "warnings").

AC methods (--method, run in turn on the same data set):
  mains "Сеть - АД", freq "ПЧ - АД", tvr "ТРН - АД", rheostat "РСР", pulse "ИРР",
  multispeed "Многоск. АД". A method the calculation menu has disabled is refused.

DC set-up, as the desktop program's windows would run it (one calculation per run):
  --diagram FILE      the load diagram editor's open button, then its accept button
  --motor FILE        the motor window's load button; each --motor-edit K=TEXT then types TEXT
                      into edit K (1 Uн ... 10 Мс ... 13 Iвн; Мс "0,0" is idle running); then
                      its accept button
  --system gd         "Схема Г-Д": --rgs, --rvg, --lvg are the texts of Rгс, Rвг, Lвг
  --system tpd        "Схема ТП-Д": --ep, --rp, --px are the texts of Eп, Rп, Px; --ramp
                      ticks the ramp generator; --ki and --kf are the coefficient window's
                      texts (1,1 and 1,57 unless given)
  --source-data       ticks the input window's source-data box
  A load diagram editor that a calculation opens is closed without changes. Diagram and motor
  files that cannot be opened or do not load completely end the command as for ac.
  Outcomes: completed; ended (by the calculation's own message or question); refused (the
  inputs were refused before the calculation); error; unanswered.

Motor data from catalogue figures (motor):
  Fits the single-cage equivalent circuit (R1, R2', Xm, X1 = X2') to the catalogue figures:
  rated power (kW), line voltage, rated speed (1/min), efficiency (%), cos phi, Mmax/Mn; the
  frequency is 50 Hz and 2p = 2 floor(60 f / n) unless given. --kmech (% of Pn, 1), --kadd
  (% of P1n, 0,5) and --kiron (% of the rated total losses, 20) are the assumed loss shares;
  --mstart and --istart (Mп/Mн, Iп/Iн) are reported beside the circuit's, not fitted; --e2 and
  --i2 of a wound rotor give k = U1л/E2н. Prints the derived figures, the circuit, the
  assumptions, the reported figures and the self-check against the nameplate (text or --json).
  --write FILE writes exactly FILE as a ".mot" (13 doubles), replacing it only after a
  successful fit. Figures that give no circuit: the message on stderr, exit 1, no file written.
  --check FILE.mot prints the self-check of a stored motor; a file shorter than 104 bytes gives
  the read-error message and exit 1.

Answers, one a line in question order (the file's lines first, then each --answer):
  a number question takes the line as typed (an empty line is the empty answer),
  a two-way choice takes 1 (first option) or 2, a Yes/No question y or n.
  cancel, at a number or choice question, presses "Отмена": the run ends at once without a
  report or an error (its stretches keep what it computed before), and the next runs go on.
  The file is read line by line as the questions come, so a named pipe (FIFO) is read as a
  stream: drivecalc waits for its writer and for each line. A UTF-8 byte-order mark is skipped.
  An answers file or standard input that cannot be read (--answers - < /) is exit status 2.
  --transcript prints each question (carriage returns as " / "), its answer and every notice
  to stderr.

Calculation trail ("Ход расчета", --trace): the named intermediate quantities of each stretch
  and the answers given, in the order computed, as the desktop program's window shows them.
  In text, each stretch's report lines are followed by its heading "Участок №i", its mode, and a
  line "  symbol = value unit" per quantity ("  question: answer" per answer); what a run
  computes before its first stretch comes under "Перед участками"; a run that stopped ends with
  "Расчет остановлен: " and its error text. With --json each run gets "trace", a list per
  stretch of {"symbol", "value", "unit"} (an answer adds "answer": true, a choice "choice"), and
  "traceBefore" for what comes before the first stretch (dc: at the top level).

Cycle totals of each completed run (a run that stopped has none):
  --summary           after each completed run's report a block of the cycle totals, one figure a
                      line: Tц = ΣTi, W = ΣP1·Ti (a stretch that returns energy counts negative),
                      Wрек = Σ(−P1·Ti) over P1 < 0, Wq = ΣQ1·Ti, ΔW = Σ losses, P = W/Tц,
                      Q = Wq/Tц, cos φ = W/√(W² + Wq²) and η = (W − ΔW)/W (both only when W > 0,
                      "—" otherwise); dc: Рэ.сум, Асум, Tц = Σt + pause, P and the memo's η.
                      With --json each AC run gets "cycle" (null for a run that stopped) and the
                      dc "cycle" gains the same members: SI units, full precision, null where not
                      defined
  --hours H           operating hours per year (more than 0, at most 8784; 4000 unless given)
  --tariff C          price of 1 kWh in руб. (0 or more; 6 unless given);
H and C take the comma or the point.Either adds the yearly figures N = H·3600 / Tц, W·N / 3, 6e6 kWh,
                                                                   Wq·N / 3,
                                                                   6e6 kvar·h and their cost("perYear"); with several --method runs
                      also each one's saving against the costliest ("savingAgainstCostliest"; in
                      text, a block after the last run)
  --csv FILE          writes the per-stretch results of every completed run as CSV (UTF-8 with a
                      byte-order mark, ";" between fields, the comma in numbers): ac method,
                      stretch, label, Ti, КПД, cos φ, P1, Q1, P2, losses; dc system, stretch, Ту,
                      Ап, Iэ, M, Рэ

Output: the lines each run appends to the results pane (notices on stderr), or with --json
one object with the motor's warnings and the runs, each with its stretches as that run left
them, notices, questions and report lines ("cancelled": true for a cancelled run); a run that
did not complete lists only the stretches it finished and gives "stoppedAt", the stretch it
stopped in (null: before the first). dc prints the memo lines (messages on stderr), or with
--json one object with the outcome, messages, warnings, questions, memo, the motor's derived
quantities, the stretches, the totals and the cycle. When the answers run out, the JSON names
the question that found none: "unanswered": {"kind", "text", "options"} in that run (dc: at
the top level). JSON text is always valid UTF-8: bytes of another encoding in a name or an
answer become U+FFFD. In the texts of the JSON and the CSV a Latin letter that looks like a
Cyrillic one inside a Russian word is written as the Cyrillic letter.

Exit status:
  0  the runs ended as the calculations decide
  1  a run stopped by a conversion or arithmetic error (the following runs still run),
     or (dc) the inputs were refused before the calculation
  2  usage error (a bad --hours or --tariff included), a choice answer other than 1 or 2, a
     file that cannot be opened or does not load completely, an answers file that cannot be
     read, an empty file name, a standard output or CSV file that cannot be written
  3  the answers ran out (the unanswered question is printed; what ran is still reported)
)";

} // namespace drivecalc
