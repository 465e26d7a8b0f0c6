// The company administration's lists at size: a rights matrix of 200 roles × 150 privileges read
// from JSON, one role grouped and ordered, one flip's local update and the frame of the
// privilege list after it; 5,000 employees read, the visible list per typed character, and one
// scrolled frame of the employees table, offscreen. Run by hand:
//   build/bench/company-admin-bench
#include "app/state/ProviderScope.h"
#include "areas/company/employees/CompanyEmployee.h"
#include "areas/company/employees/EmployeesState.h"
#include "areas/company/rights/PrivilegeGroups.h"
#include "areas/company/rights/RightsMatrixReading.h"
#include "areas/company/rights/RightsMatrixState.h"
#include "areas/company/widgets/employees/EmployeeRowDelegate.h"
#include "areas/company/widgets/employees/EmployeesTableModel.h"
#include "areas/company/widgets/rights/PrivilegeListModel.h"

#include <benchmark/benchmark.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

using namespace zt;

namespace companyadminbench {

// The loop in matrixJson indexes this with a fixed bound of 6, so the two must change together.
const char* const kGroups[] = {"PRIVACY", "ACCESS", "ARM_CONTROL", "AUDIO", "AJAX_VIDEO", "OWN"};

// Builds the body that readRightsMatrix takes: the roles once under data.roles, then the
// privileges under data.groups, each with one on/off entry per role. With 200 roles and 150
// privileges that is 30,000 entries, which make up most of the text.
QByteArray matrixJson(int roles, int privileges)
{
    QJsonArray roleList;
    for (int r = 0; r < roles; ++r)
        roleList.append(QJsonObject{{"id", QStringLiteral("r-%1").arg(r)},
                                    {"name", QStringLiteral("ROLE_%1").arg(r)},
                                    {"description", QStringLiteral("Роль %1").arg(r)}});
    QJsonArray groups;
    for (int g = 0; g < 6; ++g) {
        QJsonArray list;
        // Deals the privileges out to the groups in turn: group 0 gets p-0, p-6, up to p-144, so
        // 150 privileges make 25 per group and no privilege lands in two.
        for (int p = g; p < privileges; p += 6) {
            QJsonArray entries;
            // A third of the entries are on, shifted by role: r-100 holds p-2 (102 divides by 3)
            // but neither p-0 (100) nor p-75 (175). The flips below start from those two being
            // off.
            for (int r = 0; r < roles; ++r)
                entries.append(QJsonObject{{"roleId", QStringLiteral("r-%1").arg(r)},
                                           {"enabled", (p + r) % 3 == 0}});
            list.append(QJsonObject{{"id", QStringLiteral("p-%1").arg(p)},
                                    {"authority", QStringLiteral("PRIV_%1").arg(p)},
                                    {"title", QStringLiteral("Право %1").arg(p)},
                                    {"roles", entries}});
        }
        groups.append(QJsonObject{{"name", kGroups[g]}, {"privileges", list}});
    }
    const QJsonObject body{{"data", QJsonObject{{"roles", roleList}, {"groups", groups}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Every fifth employee, from e-0 on, has no access. Names, emails and phones carry the index, so
// no two records are alike.
QByteArray employeesJson(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{
            {"id", QStringLiteral("e-%1").arg(i)},
            {"name", QStringLiteral("Сотрудник Номер %1").arg(i)},
            {"email", QStringLiteral("staff%1@zorvel.test").arg(i)},
            {"phone", QStringLiteral("+7 700 %1").arg(1000000 + i)},
            {"roles", QJsonArray{QJsonObject{{"roleId", "r-1"}, {"description", "Оператор"}}}},
            {"hasAccess", i % 5 != 0}});
    return QJsonDocument(QJsonObject{{"data", list}}).toJson(QJsonDocument::Compact);
}

void readMatrix(benchmark::State& state)
{
    // Built before the loop, so that making the text is not timed; parsing it is, together with
    // the reading.
    const QByteArray json = matrixJson(200, 150);
    for (auto _ : state) {
        const QList<CompanyRole> roles = readRightsMatrix(QJsonDocument::fromJson(json).object());
        benchmark::DoNotOptimize(roles.size());
    }
    state.counters["bytes"] = double(json.size());
}

void groupOneRole(benchmark::State& state)
{
    const QList<CompanyRole> roles =
        readRightsMatrix(QJsonDocument::fromJson(matrixJson(200, 150)).object());
    // Position 100 must exist, so the matrix read above needs at least 101 roles.
    for (auto _ : state)
        benchmark::DoNotOptimize(groupPrivileges(roles.at(100)).size());
}

void flipLocally(benchmark::State& state)
{
    QList<CompanyRole> roles =
        readRightsMatrix(QJsonDocument::fromJson(matrixJson(200, 150)).object());
    // p-75 starts off for r-100, so the first pass has to switch it on; alternating from there
    // makes each pass a real change, not a write of the value already held.
    bool value = true;
    for (auto _ : state) {
        // Each result is the next pass's input, so the flips build on one another as they would in
        // a running state.
        roles = withPrivilege(roles, "r-100", "p-75", value);
        value = !value;
    }
}

// The privilege list's update after one flip: the new items, only the changed row repainted.
void frameAfterFlip(benchmark::State& state)
{
    QList<CompanyRole> roles =
        readRightsMatrix(QJsonDocument::fromJson(matrixJson(200, 150)).object());
    QListView view;
    PrivilegeListModel model;
    view.setModel(&model);
    view.resize(800, 700);
    view.show();
    const auto everyRow = [](const CompanyPrivilege&) { return true; };
    model.setItems(privilegeItems(roles.at(100), {}, everyRow));
    // Lets the first show and layout happen here, outside the timed loop.
    QApplication::processEvents();
    // Starts with true because p-0 is off for r-100 in the generated matrix.
    bool value = true;
    for (auto _ : state) {
        roles = withPrivilege(roles, "r-100", "p-0", value);
        value = !value;
        model.setItems(privilegeItems(roles.at(100), {}, everyRow));
        // repaint() paints at once; update() would only queue a paint, and no event loop runs
        // inside the timed loop to deliver it.
        view.viewport()->repaint();
    }
}

void readEmployees(benchmark::State& state)
{
    // The count comes from Arg() at the registration below.
    const QByteArray json = employeesJson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readCompanyEmployees(QJsonDocument::fromJson(json).object()).size());
}

// One character typed into the search: the visible list computed again.
void typeInTheSearch(benchmark::State& state)
{
    EmployeesState employees;
    employees.employees =
        readCompanyEmployees(QJsonDocument::fromJson(employeesJson(5000)).object());
    const QString typed = QStringLiteral("staff123");
    int length = 0;
    for (auto _ : state) {
        // Goes through the lengths 1 to 8 and back to 1, so the reported time averages over all
        // the prefixes. Those up to "staff" occur in every generated email, while "staff123"
        // occurs in only 11 of the 5,000: number 123 and numbers 1230 to 1239.
        length = length % typed.size() + 1;
        employees.query = typed.left(length);
        benchmark::DoNotOptimize(visibleEmployees(employees).size());
    }
}

// One scrolled frame of the table of 5,000 employees: one model, one delegate.
void scrollTheTable(benchmark::State& state)
{
    // Declared first so that it outlives the model built on it. The view owns neither the model
    // nor the delegate, so both stay on the stack for the whole run.
    ProviderScope scope;
    EmployeesTableModel model(scope);
    model.setEmployees(readCompanyEmployees(QJsonDocument::fromJson(employeesJson(5000)).object()),
                       0);
    QListView view;
    view.setModel(&model);
    EmployeeRowDelegate delegate(model);
    view.setItemDelegate(&delegate);
    // Lets the view take one row's size for all of them instead of asking the delegate about each
    // of the 5,000.
    view.setUniformItemSizes(true);
    view.resize(1280, 640);
    view.show();
    // The scroll bar gets its range from this first layout. The loop divides by its maximum, which
    // must not be zero: the rows have to overflow the 640-pixel view.
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Jumps 97 scroll steps per frame (0, 97, 194 and so on) and wraps at the end, so that
        // successive frames show different rows.
        view.verticalScrollBar()->setValue((step++ * 97) % view.verticalScrollBar()->maximum());
        view.viewport()->repaint();
    }
}

} // namespace companyadminbench

using namespace companyadminbench;

BENCHMARK(readMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(groupOneRole)->Unit(benchmark::kMicrosecond);
BENCHMARK(flipLocally)->Unit(benchmark::kMillisecond);
BENCHMARK(frameAfterFlip)->Unit(benchmark::kMillisecond);
BENCHMARK(readEmployees)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(typeInTheSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollTheTable)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to come before QApplication, whose constructor loads the platform plugin. A value
    // already set in the environment is kept, so the same run can be watched on a real display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The benchmarks create widgets, which need a living QApplication. It also takes Qt's own
    // options out of argv before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Runs what the BENCHMARK macros registered before main began, including those of
    // CompanyIncidentRulesBench.cpp, which is linked into this program.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
