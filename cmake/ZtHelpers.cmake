# One static library per area; a shared precompiled header of the Qt headers they all use.

set(ZT_CORE_PCH <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
    <QtCore/QMap> <QtCore/QObject> <QtCore/QVariant> <QtCore/QJsonObject> <QtCore/QJsonArray>
    <QtCore/QJsonValue> <QtCore/QDateTime> <memory> <functional> <optional> <vector>)
set(ZT_WIDGETS_PCH ${ZT_CORE_PCH} <QtWidgets/QWidget> <QtWidgets/QLabel> <QtGui/QPainter>)

# zt_add_library(name SOURCES ... LIBS ... [WIDGETS])
function(zt_add_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LIBS})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} PRIVATE ${ZT_WIDGETS_PCH})
    else()
        target_precompile_headers(${name} PRIVATE ${ZT_CORE_PCH})
    endif()
endfunction()

# zt_add_test(name SOURCES ... LIBS ... [WIDGETS] [UNREGISTERED]): one executable per unit,
# registered with ctest. WIDGETS marks a test that shows widgets (offscreen); UNREGISTERED
# leaves the registration to the caller (a test that runs inside a wrapper).
function(zt_add_test name)
    cmake_parse_arguments(ARG "WIDGETS;UNREGISTERED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zt_testsupport ${ARG_LIBS})
    # Qt Test defines the test's build folder, so tests share a precompiled header only with
    # the other tests of their own folder and kind.
    if(ARG_WIDGETS)
        set(kind ZT_TEST_PCH_DONOR_WIDGETS)
        set(headers ${ZT_WIDGETS_PCH} <QtTest/QTest>)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    else()
        set(kind ZT_TEST_PCH_DONOR)
        set(headers ${ZT_CORE_PCH} <QtTest/QTest>)
    endif()
    get_directory_property(donor ${kind})
    if(donor)
        target_precompile_headers(${name} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${name} PRIVATE ${headers})
        set_directory_properties(PROPERTIES ${kind} ${name})
    endif()
    if(ARG_UNREGISTERED)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8"
        TIMEOUT 120)
endfunction()
