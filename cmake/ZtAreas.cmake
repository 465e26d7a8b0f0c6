# The one list of areas: src/areas/CMakeLists.txt declares each area once with zt_area(), in the
# order of what they use, so that an area comes after every area it uses. The tests' folders
# under tests/areas/ and the console's links are read from that list (zt_area_targets()).

# zt_area(name [USES area ...])
# Adds the area's folder src/areas/<name>/. Its CMakeLists.txt links what it uses through
# ZT_USED_AREAS (the logic libraries of the areas on its USES) and ZT_USED_AREA_WIDGETS (their
# widgets libraries), so that what an area uses is written on its line and nowhere else;
# zt_check_areas() refuses a link to an area that the line does not name.
function(zt_area name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    get_property(declared GLOBAL PROPERTY ZT_AREAS)
    if(name IN_LIST declared)
        message(FATAL_ERROR "The area ${name} is declared twice in src/areas/CMakeLists.txt")
    endif()
    set(ZT_USED_AREAS)
    set(ZT_USED_AREA_WIDGETS)
    foreach(used IN LISTS ARG_USES)
        if(NOT used IN_LIST declared)
            message(FATAL_ERROR "The area ${name} uses ${used}, which is not declared before it "
                "in src/areas/CMakeLists.txt: an area comes after the areas it uses")
        endif()
        if(TARGET zt_${used})
            list(APPEND ZT_USED_AREAS zt_${used})
        endif()
        if(TARGET zt_${used}_widgets)
            list(APPEND ZT_USED_AREA_WIDGETS zt_${used}_widgets)
        endif()
    endforeach()
    add_subdirectory(${name})
    set_property(GLOBAL APPEND PROPERTY ZT_AREAS ${name})
    set_property(GLOBAL PROPERTY ZT_AREA_USES_${name} ${ARG_USES})
endfunction()

# The libraries of every declared area that has one of that kind: LOGIC for zt_<area>, WIDGETS
# for zt_<area>_widgets.
function(zt_area_targets kind out)
    get_property(areas GLOBAL PROPERTY ZT_AREAS)
    if(kind STREQUAL "WIDGETS")
        set(suffix _widgets)
    else()
        set(suffix)
    endif()
    set(targets)
    foreach(area IN LISTS areas)
        if(TARGET zt_${area}${suffix})
            list(APPEND targets zt_${area}${suffix})
        endif()
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# An area's libraries reach, through everything they link, only the libraries of the areas its
# line names (and the areas those name in turn).
function(zt_check_areas)
    get_property(areas GLOBAL PROPERTY ZT_AREAS)
    foreach(area IN LISTS areas)
        set(allowed ${area})
        set(queue ${area})
        while(queue)
            list(POP_FRONT queue current)
            get_property(uses GLOBAL PROPERTY ZT_AREA_USES_${current})
            foreach(used IN LISTS uses)
                if(NOT used IN_LIST allowed)
                    list(APPEND allowed ${used})
                    list(APPEND queue ${used})
                endif()
            endforeach()
        endwhile()
        foreach(library zt_${area} zt_${area}_widgets)
            if(NOT TARGET ${library})
                continue()
            endif()
            set(links)
            zt_collect_links(${library} links)
            foreach(other IN LISTS areas)
                if(other IN_LIST allowed)
                    continue()
                endif()
                if(zt_${other} IN_LIST links OR zt_${other}_widgets IN_LIST links)
                    message(FATAL_ERROR "${library} links the area ${other}, which the line of "
                        "${area} in src/areas/CMakeLists.txt does not name: "
                        "zt_area(${area} USES ${other})")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
