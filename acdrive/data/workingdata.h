#pragma once

// The AC program's single working data set: load diagram, motor data, entry flags, per-stretch
// results, the per-method results tables and the values of the calculations that outlive a
// step of them. One instance is owned by the program and passed by reference; it
// starts zero-filled and is never saved as a whole.
//
// Arrays are 1-based: element 0 is never used, point k and stretch k live at index k.

#include "common/trail.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace acdrive {

// Room of the point and stretch arrays; the editor and the file use points 1 .. 31.
constexpr int kArraySize = 100;
// Points of the load-diagram grid and file.
constexpr int kGridPoints = 31;
// Stretch columns of a method results table.
constexpr int kResultColumns = 30;
// Speeds a multi-speed motor may have.
constexpr int kMaxSpeeds = 10;
// Calculation methods, numbered as their results tables.
constexpr int kMethodCount = 6;

template <typename T> using OneBased = std::array<T, kArraySize + 1>;

// One moment of the duty cycle.
struct TachoPoint {
    double time = 0.0; // from the start of the cycle, s
    double speed = 0.0; // signed angular speed, 1/s

    bool operator==(const TachoPoint&) const = default;
};

// The load of the stretch that starts at a point.
struct StretchLoad {
    double staticTorque = 0.0; // signed, N*m
    double inertia = 0.0; // kg*m^2

    bool operator==(const StretchLoad&) const = default;
};

// The 13 parameters of an induction motor (or of one speed of a multi-speed motor).
struct MotorParameters {
    double ratedPower = 0.0; // kW, as typed
    double ratedPhaseVoltage = 0.0; // V
    double synchronousSpeed = 0.0; // 1/s
    double ratedSlip = 0.0; // fraction
    double criticalSlip = 0.0; // fraction
    double criticalTorque = 0.0; // N*m
    double ratedPowerFactor = 0.0; // fraction
    double ratedEfficiency = 0.0; // fraction
    double magnetizingReactance = 0.0; // Ohm
    double statorResistance = 0.0; // R1, Ohm
    double statorReactance = 0.0; // X1, Ohm
    double rotorResistance = 0.0; // R2' referred to the stator, Ohm
    double rotorReactance = 0.0; // X2' referred to the stator, Ohm

    bool operator==(const MotorParameters&) const = default;
};

// One method's results for the comparison charts: rows 1 efficiency, 2 power factor,
// 3 active power P1, 4 reactive power Q1; columns 1 .. 30 by stretch.
struct MethodResultTable {
    std::array<std::array<double, kResultColumns + 1>, 5> rows {};
};

// One stretch of a run that went to its end, as the comparison of the methods keeps it.
struct StretchRecord {
    double duration = 0.0; // Ti: time of point i + 1 minus time of point i, s
    std::string label; // the mode name of the stretch
    double efficiency = 0.0;
    double powerFactor = 0.0;
    double activePower = 0.0; // P1, W
    double reactivePower = 0.0; // Q1, var
    double shaftPower = 0.0; // P2, W
    double losses = 0.0; // J
};

// The per-stretch results of a run that went to its end, stretches 1 .. pointCount - 1 in order.
struct CompletedRun {
    std::vector<StretchRecord> stretches;
};

// The drive a run was calculated on: the points in use with the loads of their stretches and the
// motor (every speed of a multi-speed motor). The rotor type is a choice of the calculation menu
// and not part of it, so methods of both rotor types compare on one motor.
struct DriveDescription {
    std::vector<TachoPoint> points; // points 1 .. pointCount
    std::vector<StretchLoad> loads; // stretches 1 .. pointCount - 1
    MotorParameters motor;
    bool multiSpeed = false;
    std::vector<MotorParameters> speeds; // speeds 1 .. speedCount of a multi-speed motor

    bool operator==(const DriveDescription&) const = default;
};

struct AcWorkingData {
    // Load diagram.
    OneBased<TachoPoint> tachoPoints {};
    OneBased<StretchLoad> stretchLoads {};
    std::uint16_t pointCount = 0; // points in use; stretches are 1 .. pointCount - 1

    // Motor data: the motor last accepted, and one copy per speed of a multi-speed motor.
    MotorParameters motor;
    std::int32_t rotorType = 0; // 1 wound rotor, 2 squirrel cage, 0 before any choice
    bool multiSpeed = false;
    std::int32_t speedCount = 0;
    std::int32_t currentStep = 0; // the speed the motor window shows, 1 .. speedCount
    std::array<MotorParameters, kMaxSpeeds + 1> stepParameters {};

    // Entry flags and selections.
    bool motorEntered = false;
    bool diagramEntered = false;
    std::string methodTitle;
    std::int32_t startMode = 0; // 2 after "Сеть - АД", 1 after the sample fill, 0 before
    std::int32_t driveType = 0; // 1 reversible, 2 non-reversible
    std::int32_t stretchKind = 0; // class of the stretch being calculated
    // The stretch the last run was calculating, 1 ..; 0 before its first. After a run that
    // stopped, the stretch it stopped in.
    std::int32_t currentStretch = 0;

    // Per-stretch results of the last calculation.
    OneBased<double> stretchEfficiency {};
    OneBased<double> stretchPowerFactor {};
    OneBased<double> stretchActivePower {}; // P1, W
    OneBased<double> stretchReactivePower {}; // Q1, var
    OneBased<double> stretchShaftPower {}; // P2, W
    OneBased<double> stretchLosses {}; // J
    OneBased<double> stretchAddedResistance {}; // referred added rotor resistance, Ohm
    OneBased<std::string> stretchLabels {};

    // Working copies of the load diagram.
    OneBased<double> workTime {};
    OneBased<double> workSpeed {};
    OneBased<double> workTorque {};
    OneBased<double> workInertia {};

    // Results of each method, 1 .. 6 as numbered by kMethodTitles.
    std::array<MethodResultTable, kMethodCount + 1> methodResults {};
    // The last completed run of each method, 1 .. 6, all calculated on `comparedDrive`; a method
    // not calculated to its end on that drive has none. A run that stopped is never kept, and the
    // runs are forgotten once the load diagram or the motor data differ from `comparedDrive`.
    std::array<std::optional<CompletedRun>, kMethodCount + 1> completedRuns {};
    DriveDescription comparedDrive;
    // The calculation trail of the last run of each method, 1 .. 6, completed or stopped; kept
    // only while `keepTrails` is set (the windows and drivecalc's --trace read it), so a run
    // nobody inspects records nothing.
    bool keepTrails = false;
    std::array<drive::CalculationTrail, kMethodCount + 1> trails {};
    // The recorder of the run being calculated; it records nothing outside a run.
    drive::TrailRecorder trail;

    // Working energies of the stretch being calculated: its class operation writes them,
    // FinishStretch reads them.
    double stretchMainsEnergy = 0.0; // E: active energy drawn from the mains, J
    double stretchReactiveEnergy = 0.0; // Qe: reactive energy, var*s
    // Tm: time whose shaft power counts, s; a braking stretch that does not set it keeps the
    // value an earlier stretch or run left (its shaft power is 0).
    double motoringTime = 0.0;

    // The answers and constants of the last run of each method, kept so that a run's
    // intermediate figures can be inspected after it; a run writes each before reading it.
    double constantLosses = 0.0; // P0: constant loss power, W
    double ratedTorque = 0.0; // Mn, N*m
    double converterEfficiency = 0.0; // fraction
    double ratedStatorCurrent = 0.0; // I1n, A
    double ratedMagnetizingCurrent = 0.0; // Imn, A
    double magnetizingLossShare = 0.0; // k0
    double ratedStatorCopperLosses = 0.0; // P1n, W
    double ratedRotorCopperLosses = 0.0; // P2n, W
    double fixedLossPower = 0.0; // Pf, W
    double rotorResistanceRatio = 0.0; // rR
    std::int32_t converterStructure = 0; // 1 direct, 2 two-link
    std::int32_t inverterType = 0; // 1 chopper, 2 voltage-source, 3 current-source
    std::int32_t converterKind = 0; // K: 1 .. 4
    double slipStiffness = 0.0; // beta, N*m
    double brakingEnergy = 0.0; // Eb, J
    std::array<double, kMaxSpeeds + 1> stepConstantLosses {}; // Pc_j, W

    // Rd, Ohm: outlives its run; the voltage-regulator method reads the value the pulse method or
    // its own earlier run gave when it does not ask for it.
    double addedRotorResistance = 0.0;
    // What the run took from an earlier run without asking (kReusedResistanceLine ...), one line
    // each, printed under the report's title; cleared as each run starts.
    std::vector<std::string> reusedValueLines;
    // Steps of the multi-speed motor at the end and start points of the current stretch; the end
    // step carries over to the next stretch as its start step.
    std::int32_t stretchStep = 0;
    std::int32_t previousStep = 0;
};

// The method titles, 1-based: the key of methodResults and the heading of the report.
extern const std::array<const char*, kMethodCount + 1> kMethodTitles;

// Copies the load diagram into the working arrays workTime, workSpeed, workTorque, workInertia.
void MakeWorkingCopies(AcWorkingData& data);

// pointCount := the number of the last point 1 .. 31 whose time, speed, static torque or moment
// of inertia is not 0 (0 when every one is): the rows the user filled, gaps included, so that
// no stretch runs into the empty rows after the diagram.
void CountPoints(AcWorkingData& data);

} // namespace acdrive
