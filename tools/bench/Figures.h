#pragma once

#include "bench/Measuring.h"

// Each reports its figures (docs/speed.md), or throws the reason why it cannot. Each wants a fresh process.
namespace Tavrelo::Bench {

void MeasureFrames(const Run& run);
void MeasurePages(const Run& run);
void MeasureStart(const Run& run);
void MeasureSaving(const Run& run);
void MeasureCatchingUp(const Run& run);
void MeasureMemory(const Run& run);
void MeasureRestarts(const Run& run);

// Has no figure: it throws when the minimised game draws.
void CheckMinimised(const Run& run);

} // namespace Tavrelo::Bench
