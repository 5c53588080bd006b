/*
 * Holds the method title table and two helpers that prepare the load diagram for a calculation.
 */
#include "acdrive/data/workingdata.h"

namespace acdrive {

// The empty entry 0 keeps the titles aligned with methodResults. MethodNumber compares titles byte
// for byte, so the carriage return in the third title must match exactly.
const std::array<const char*, kMethodCount + 1> kMethodTitles = {
    "",
    "Нерегулируемый АД",
    "Частотное управление",
    "Регулирование переменного напряжения\rв цепи статора",
    "Реостатное регулирование АД с фазным ротором",
    "Импульсное реостатное регулирование",
    "многоскоростной двигатель",
};

void MakeWorkingCopies(AcWorkingData& data)
{
    // Copies all 100 slots, not only pointCount, so stale working values past the diagram are
    // overwritten too.
    for (int k = 1; k <= kArraySize; ++k) {
        data.workTime[k] = data.tachoPoints[k].time;
        data.workSpeed[k] = data.tachoPoints[k].speed;
        data.workTorque[k] = data.stretchLoads[k].staticTorque;
        data.workInertia[k] = data.stretchLoads[k].inertia;
    }
}

void CountPoints(AcWorkingData& data)
{
    int last = 0;
    // A zero row between filled rows does not stop the scan. For example, rows 1 and 5 filled give
    // pointCount 5.
    for (int k = 1; k <= kGridPoints; ++k) {
        const TachoPoint& p = data.tachoPoints[k];
        const StretchLoad& l = data.stretchLoads[k];
        if (p.time != 0.0 || p.speed != 0.0 || l.staticTorque != 0.0 || l.inertia != 0.0)
            last = k;
    }
    data.pointCount = static_cast<std::uint16_t>(last);
}

} // namespace acdrive
