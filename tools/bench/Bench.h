#pragma once

#include <functional>
#include <vector>

/// Measures the app. Times are set against others from the same run, so that a figure means the same on any machine.
namespace lumo::Bench {

/// Defining one, in any file, adds it to the program.
struct Case {
    Case(const char* name, std::function<void()> run);
};

/// Prints one line: `name value`.
void report(const char* name, double value);

/// The real milliseconds that the work takes.
double time(const std::function<void()>& work);
/// The median of several measurements.
double median(int runs, const std::function<double()>& measure);
double percentile(std::vector<double> samples, double percent);

/// The memory that is the process's own. Unlike the next figure it does not move with what else the machine runs.
double memoryMiB();
/// The same with its share of the libraries: the proportional set size.
double proportionalMemoryMiB();

} // namespace lumo::Bench
