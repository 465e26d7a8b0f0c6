# The one way to add a library or a test. Decided here once for every target: no precompiled
# headers (gcc's are ~180 MB each and cost more to read than they save), unity builds of each
# library, the meta-object compiler only where a class needs it, and tests bundled into one
# executable per folder and kind with one ctest entry per test class.

option(ZT_UNITY_BUILD "Compile each library and test bundle in batches of sources" ON)
set(ZT_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")

# Turns the meta-object compiler on for a target only when one of its sources, or the header
# beside it, declares a meta-object; scanning every target costs a step per target.
function(zt_enable_moc_if_needed target)
    foreach(source IN LISTS ARGN)
        get_filename_component(path ${source} ABSOLUTE)
        get_filename_component(dir ${path} DIRECTORY)
        get_filename_component(stem ${path} NAME_WLE)
        foreach(candidate ${path} ${dir}/${stem}.h)
            if(EXISTS ${candidate})
                file(STRINGS ${candidate} hits REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
                if(hits)
                    set_target_properties(${target} PROPERTIES AUTOMOC ON)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

function(zt_use_unity_build target)
    if(ZT_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZT_UNITY_BATCH_SIZE})
    endif()
endfunction()

# The layers of src/, lowest first: a library of one layer links and sees only its own layer and
# those below. Each layer's include folder holds links to exactly those, so that including a
# higher layer's header fails to compile.
set(ZT_LAYERS base l10n app api kit areas console)

function(zt_layer_of_folder folder out)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${folder})
    string(REGEX MATCH "^[^/]+" layer "${relative}")
    if(relative MATCHES "^\\.\\." OR NOT layer IN_LIST ZT_LAYERS)
        set(layer "")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

function(zt_layer_include_dir layer out)
    set(dir ${PROJECT_BINARY_DIR}/layers/${layer})
    if(NOT EXISTS ${dir})
        file(MAKE_DIRECTORY ${dir})
        foreach(visible IN LISTS ZT_LAYERS)
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${visible} ${dir}/${visible} SYMBOLIC)
            if(visible STREQUAL layer)
                break()
            endif()
        endforeach()
    endif()
    set(${out} ${dir} PARENT_SCOPE)
endfunction()

# zt_add_library(name SOURCES ... LIBS ... [WIDGETS])
# A logic library (no WIDGETS) may link Qt Core, Network and DBus only; zt_check_layers() holds
# it to that, and every library to its layer, once every target is known. Libraries outside
# src/ (the service double, test support) see all of src/.
function(zt_add_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    zt_layer_of_folder(${CMAKE_CURRENT_SOURCE_DIR} layer)
    if(layer)
        zt_layer_include_dir(${layer} includes)
    else()
        set(includes ${PROJECT_SOURCE_DIR}/src)
    endif()
    set(compiled ${ARG_SOURCES})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(NOT compiled)
        # Headers only: nothing to compile or archive.
        add_library(${name} INTERFACE ${ARG_SOURCES})
        target_include_directories(${name} INTERFACE ${includes})
        target_link_libraries(${name} INTERFACE Qt6::Core ${ARG_LIBS})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
        target_include_directories(${name} PUBLIC ${includes})
        target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LIBS})
        zt_enable_moc_if_needed(${name} ${compiled})
        zt_use_unity_build(${name})
    endif()
    if(ARG_WIDGETS)
        if(compiled)
            target_link_libraries(${name} PUBLIC Qt6::Widgets)
        else()
            target_link_libraries(${name} INTERFACE Qt6::Widgets)
        endif()
    else()
        set_property(GLOBAL APPEND PROPERTY ZT_LOGIC_LIBRARIES ${name})
    endif()
    set_property(TARGET ${name} PROPERTY ZT_LAYER "${layer}")
    set_property(GLOBAL APPEND PROPERTY ZT_LIBRARIES ${name})
endfunction()

# The test bundle of the calling folder of tests/ and kind: tests_<folder>[_widgets].
function(zt_test_bundle out widgets)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "[/\\\\]" "_" bundle "tests_${folder}")
    if(widgets)
        string(APPEND bundle "_widgets")
    endif()
    set(${out} ${bundle} PARENT_SCOPE)
endfunction()

# zt_add_test(Name SOURCES ... LIBS ... [WIDGETS] [UNREGISTERED])
# The sources join the test bundle of their folder and kind (tests_<folder>[_widgets]); the test
# class, named as its first source file, registers itself with ZT_TEST_MAIN /
# ZT_WIDGET_TEST_MAIN, and the ctest entry Name runs it as "<bundle> <class>". UNREGISTERED leaves the ctest entry to the caller (a test that runs inside a
# wrapper), which gets the command from zt_test_command().
function(zt_add_test name)
    cmake_parse_arguments(ARG "WIDGETS;UNREGISTERED" "" "SOURCES;LIBS" ${ARGN})
    zt_test_bundle(bundle ${ARG_WIDGETS})
    if(NOT TARGET ${bundle})
        if(ARG_WIDGETS)
            add_executable(${bundle} ${PROJECT_SOURCE_DIR}/tests/support/WidgetTestBundleMain.cpp)
            target_link_libraries(${bundle} PRIVATE Qt6::Widgets)
        else()
            add_executable(${bundle} ${PROJECT_SOURCE_DIR}/tests/support/TestBundleMain.cpp)
        endif()
        target_link_libraries(${bundle} PRIVATE zt_testsupport)
        # Every test file includes its own moc output.
        set_target_properties(${bundle} PROPERTIES AUTOMOC ON)
        zt_use_unity_build(${bundle})
    endif()
    target_sources(${bundle} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${bundle} PRIVATE ${ARG_LIBS})
    list(GET ARG_SOURCES 0 first)
    get_filename_component(class ${first} NAME_WE)
    set_property(GLOBAL PROPERTY ZT_TEST_COMMAND_${name} ${bundle} ${class})
    if(ARG_UNREGISTERED)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${bundle} ${class})
    zt_set_test_environment(${name})
endfunction()

# zt_add_test_child(name SOURCES ... LIBS ...)
# A program that a logic test of this folder starts as a child process (to kill it midway, say).
# It is built with the folder's test bundle and into the same build folder, where the test finds
# it beside its own executable (QCoreApplication::applicationDirPath()).
function(zt_add_test_child name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    zt_test_bundle(bundle FALSE)
    if(NOT TARGET ${bundle})
        message(FATAL_ERROR "zt_add_test_child(${name}) comes after the zt_add_test that runs it")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    zt_enable_moc_if_needed(${name} ${ARG_SOURCES})
    add_dependencies(${bundle} ${name})
endfunction()

# zt_add_tool(name SOURCES ... LIBS ...)
# A program of ours beside the console that a script or a test runs (a driver of the real
# layers, say). Like the libraries outside src/, it sees all of src/ through what it links.
function(zt_add_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    zt_enable_moc_if_needed(${name} ${ARG_SOURCES})
endfunction()

# The command that runs one test class, for a caller that registers the test itself.
function(zt_test_command out name)
    get_property(command GLOBAL PROPERTY ZT_TEST_COMMAND_${name})
    if(NOT command)
        message(FATAL_ERROR "No test ${name} was added with zt_add_test")
    endif()
    list(GET command 0 bundle)
    list(GET command 1 class)
    set(${out} $<TARGET_FILE:${bundle}> ${class} PARENT_SCOPE)
endfunction()

# Under ZT_SANITIZE a finding fails the test: the first AddressSanitizer or undefined-behaviour
# report stops the program, and a leak at exit fails it unless lsan.supp lists it as a leak of a
# library we do not build.
set(ZT_SANITIZER_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/support/sanitizer/lsan.supp)
function(zt_set_test_environment)
    set(environment "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
    if(ZT_SANITIZE)
        list(APPEND environment
            "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
            "LSAN_OPTIONS=suppressions=${ZT_SANITIZER_SUPPRESSIONS}:print_suppressions=0")
    endif()
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()

# Collects what a target links, directly and through every library it links, as plain names.
function(zt_collect_links target out)
    set(seen ${${out}})
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(link MATCHES "^\\$<" OR link IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${link})
            list(APPEND queue ${link})
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Logic stays testable without a screen: no logic library may reach Qt Gui or Widgets, or a
# widgets library of ours, through anything it links. And no library links one of a higher layer.
function(zt_check_layers)
    get_property(libraries GLOBAL PROPERTY ZT_LIBRARIES)
    foreach(library IN LISTS libraries)
        get_target_property(layer ${library} ZT_LAYER)
        if(NOT layer)
            continue()
        endif()
        list(FIND ZT_LAYERS ${layer} level)
        set(links)
        zt_collect_links(${library} links)
        foreach(link IN LISTS links)
            if(TARGET ${link} AND link IN_LIST libraries)
                get_target_property(linked_layer ${link} ZT_LAYER)
                list(FIND ZT_LAYERS "${linked_layer}" linked_level)
                if(NOT linked_layer OR linked_level GREATER level)
                    message(FATAL_ERROR "${library} (layer ${layer}) may not link ${link} "
                        "(layer ${linked_layer}): a layer builds only on the layers below it")
                endif()
            endif()
        endforeach()
    endforeach()
    get_property(logic GLOBAL PROPERTY ZT_LOGIC_LIBRARIES)
    set(widget_libraries ${libraries})
    list(REMOVE_ITEM widget_libraries ${logic})
    foreach(library IN LISTS logic)
        set(links)
        zt_collect_links(${library} links)
        foreach(link IN LISTS links)
            if(link MATCHES "^Qt6::(Gui|Widgets|OpenGL|Svg|SvgWidgets|Multimedia|PrintSupport)"
               OR link IN_LIST widget_libraries)
                message(FATAL_ERROR
                    "${library} is a logic library and may not link ${link}: move what needs it "
                    "into a widgets library (zt_add_library(... WIDGETS))")
            endif()
        endforeach()
    endforeach()
endfunction()
