// One user action on a list of the calculator window, on the offscreen platform: from the
// key press that changes the tenor until the three result boxes and the status line are
// written.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "app/application_setup.h"
#include "forms/DateForm.h"
#include "gui/application.h"
#include "rtl/date_time.h"

namespace {

void BM_TenorListAction(benchmark::State& state) {
    rtl::SetTodayForTesting(rtl::EncodeDate(2023, 6, 30));
    gui::Application->CreateForm(DateCalc);
    DateCalc->Show();
    auto* tenor = static_cast<QComboBox*>(DateCalc->tenorCB->Handle());
    tenor->setFocus();
    bool down = true;
    for (auto _ : state) {
        // Down and Up on the closed list pick the next and the previous tenor.
        QTest::keyClick(tenor, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
        benchmark::DoNotOptimize(DateCalc->numYearsEdit->Text());
    }
    gui::Application->DestroyForms();
}
BENCHMARK(BM_TenorListAction)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::TApplication application(argc, argv);
    setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
