#pragma once

// Each stretch of an AC method checked against the motor's own T-circuit (motorcheck.h): the
// circuit is solved at the operating point the method implies and its figures stand beside the
// method's. The operating point, at each of 100 speeds across the stretch's speed interval
// (averaged as the methods average their power factor):
// - mains-fed and multi-speed motor: the natural characteristic; a steady run at the slip that
//   gives the static torque, a speed change at the slip of each speed;
// - rheostat and pulse: the rotor resistance that gives the speed at the stretch's torque;
// - voltage regulator: the stator voltage that gives the speed at the stretch's torque;
// - frequency converter: the supply frequency that gives the speed at the stretch's torque, the
//   air-gap flux held at its rated value.
// The stretch's torque is the static torque on a steady run and M = Mc + J·(ωb − ωa)/T on a speed
// change. The circuit has no iron, so the constant losses the nameplate leaves over the rated
// copper losses (P0 of the mains-fed method, when above 0) are added to its losses and P1.
// Braking, reversals and pauses are not compared: the circuit figure is empty with a note.

#include "acdrive/data/workingdata.h"

#include <optional>
#include <string>
#include <vector>

namespace acdrive {

// The figures compared, method or circuit.
struct CircuitFigures {
    double efficiency = 0; // shaft energy of the load over the energy drawn
    double powerFactor = 0;
    double activePower = 0; // P1, W
    double reactivePower = 0; // Q1, var
    double losses = 0; // J over the stretch
};

// One stretch: the method's figures, the circuit's (empty with a note when not compared) and the
// deviations (method − circuit) / |circuit| · 100 in the order of CircuitFigures.
struct StretchCircuitCheck {
    int number = 0;
    std::string label;
    CircuitFigures method;
    std::optional<CircuitFigures> circuit;
    std::string note;
    std::optional<double> deviation[5];
};

// A method's stretches and the largest |deviation| over them (empty when none was compared).
struct MethodCircuitCheck {
    int method = 0;
    std::vector<StretchCircuitCheck> stretches;
    std::optional<double> largestDeviation; // percent

    // "расхождение со схемой замещения: до N %" (N whole), or that no stretch was compared.
    std::string SummaryLine() const;
};

// The check of a completed run of method 1 .. 6 on `drive`.
MethodCircuitCheck CheckAgainstCircuit(int method, const CompletedRun& run, const DriveDescription& drive);

} // namespace acdrive
