# Builds one engine-style module (Public/ and Private/ folders) as a shared library.
# The module's <Name>.Build.cs in its folder is the one statement of what it depends on: its public and private
# dependency module names are what the library links, publicly and privately. A DEPS list may still be given; its
# module names must be the same as the Build.cs's, or configuring stops and says which differ. Imported targets
# in it (PNG::PNG) are linked as third-party libraries.
# Headers that use the reflection macros are run through the host header tool, whose output
# (<Header>.generated.h, <Header>.gen.cpp and <Module>.init.gen.cpp) goes to the build tree.
set(UE_HEADER_TOOL "${CMAKE_CURRENT_LIST_DIR}/../HeaderTool/HostHeaderTool.py")
file(GLOB UE_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../HeaderTool/headertool/*.py")
set(UE_BUILD_CS_READER "${CMAKE_CURRENT_LIST_DIR}/ReadBuildCs.py")
set(UE_REFLECTION_PATTERN "(UCLASS|USTRUCT|UENUM|UINTERFACE|UFUNCTION)\\(|DECLARE_DYNAMIC_")

function(ue_add_module NAME)
	cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
	set(DIR "${ARG_DIR}")
	file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS "${DIR}/Private/*.cpp" "${DIR}/Public/*.cpp")
	file(GLOB_RECURSE HEADERS CONFIGURE_DEPENDS "${DIR}/Public/*.h" "${DIR}/Private/*.h")

	set(REFLECTED_HEADERS "")
	foreach(HEADER ${HEADERS})
		file(STRINGS "${HEADER}" HITS REGEX "${UE_REFLECTION_PATTERN}")
		if(HITS)
			list(APPEND REFLECTED_HEADERS "${HEADER}")
		endif()
	endforeach()
	list(SORT REFLECTED_HEADERS)

	set(GEN_DIR "${CMAKE_BINARY_DIR}/Generated/${NAME}")
	file(MAKE_DIRECTORY "${GEN_DIR}")
	set(GEN_SOURCES "")
	if(REFLECTED_HEADERS)
		set(GEN_OUTPUTS "${GEN_DIR}/${NAME}.init.gen.cpp")
		set(GEN_SOURCES "${GEN_DIR}/${NAME}.init.gen.cpp")
		foreach(HEADER ${REFLECTED_HEADERS})
			get_filename_component(BASE "${HEADER}" NAME_WE)
			list(APPEND GEN_OUTPUTS "${GEN_DIR}/${BASE}.generated.h" "${GEN_DIR}/${BASE}.gen.cpp")
			list(APPEND GEN_SOURCES "${GEN_DIR}/${BASE}.gen.cpp")
		endforeach()
		set(HEADER_LIST "${GEN_DIR}/Headers.txt")
		string(REPLACE ";" "\n" HEADER_LINES "${REFLECTED_HEADERS}")
		file(CONFIGURE OUTPUT "${HEADER_LIST}" CONTENT "${HEADER_LINES}\n")
		add_custom_command(
			OUTPUT ${GEN_OUTPUTS}
			COMMAND ${Python3_EXECUTABLE} "${UE_HEADER_TOOL}" --module ${NAME} --module-dir "${DIR}" --output "${GEN_DIR}" --headers "${HEADER_LIST}"
			DEPENDS ${REFLECTED_HEADERS} "${HEADER_LIST}" "${UE_HEADER_TOOL}" ${UE_HEADER_TOOL_SOURCES}
			COMMENT "Header tool: ${NAME}"
			VERBATIM)
	endif()

	add_library(${NAME} SHARED ${SOURCES} ${GEN_SOURCES})
	string(TOUPPER "${NAME}" UPPER)
	target_compile_definitions(${NAME} PRIVATE "${UPPER}_API=" "UE_MODULE_NAME=\"${NAME}\"" INTERFACE "${UPPER}_API=")
	target_include_directories(${NAME} PUBLIC "${DIR}/Public" "${GEN_DIR}" PRIVATE "${DIR}/Private")
	if(EXISTS "${DIR}/Classes")
		target_include_directories(${NAME} PUBLIC "${DIR}/Classes")
	endif()
	# Imported targets (Name::Name) in DEPS are third-party libraries, which no Build.cs lists as modules.
	set(MODULE_DEPS "")
	set(LIBRARY_DEPS "")
	foreach(DEP ${ARG_DEPS})
		if(DEP MATCHES "::")
			list(APPEND LIBRARY_DEPS ${DEP})
		else()
			list(APPEND MODULE_DEPS ${DEP})
		endif()
	endforeach()
	if(LIBRARY_DEPS)
		target_link_libraries(${NAME} PUBLIC ${LIBRARY_DEPS})
	endif()
	ue_read_build_cs(${NAME} "${DIR}" PUBLIC_DEPS PRIVATE_DEPS ${MODULE_DEPS})
	if(PUBLIC_DEPS)
		target_link_libraries(${NAME} PUBLIC ${PUBLIC_DEPS})
	endif()
	if(PRIVATE_DEPS)
		target_link_libraries(${NAME} PRIVATE ${PRIVATE_DEPS})
	endif()
	set_property(GLOBAL APPEND PROPERTY UE_MODULES_WITH_RULES ${NAME})
	set_property(GLOBAL PROPERTY UE_MODULE_DEPS_${NAME} ${PUBLIC_DEPS} ${PRIVATE_DEPS})
	ue_check_module_deps_at_end()
endfunction()

# Sets PUBLIC_OUT and PRIVATE_OUT to the dependency names of <DIR>/<NAME>.Build.cs; any further arguments are the
# call's DEPS list, which must name the same modules.
function(ue_read_build_cs NAME DIR PUBLIC_OUT PRIVATE_OUT)
	set(BUILD_CS "${DIR}/${NAME}.Build.cs")
	if(NOT EXISTS "${BUILD_CS}")
		message(FATAL_ERROR "Module ${NAME} has no ${NAME}.Build.cs in ${DIR}: every module states its dependencies there.")
	endif()
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BUILD_CS}" "${UE_BUILD_CS_READER}")
	set(CHECK_DEPS "")
	if(ARGN)
		set(CHECK_DEPS --deps ${ARGN})
	endif()
	execute_process(
		COMMAND ${Python3_EXECUTABLE} "${UE_BUILD_CS_READER}" --module ${NAME} --build-cs "${BUILD_CS}" ${CHECK_DEPS}
		OUTPUT_VARIABLE LISTS ERROR_VARIABLE REASON RESULT_VARIABLE RESULT)
	if(NOT RESULT EQUAL 0)
		string(STRIP "${REASON}" REASON)
		message(FATAL_ERROR "${REASON}")
	endif()
	string(FIND "${LISTS}" "\n" BREAK)
	string(SUBSTRING "${LISTS}" 0 ${BREAK} PUBLIC_LINE)
	math(EXPR AFTER_BREAK "${BREAK} + 1")
	string(SUBSTRING "${LISTS}" ${AFTER_BREAK} -1 PRIVATE_LINE)
	string(STRIP "${PRIVATE_LINE}" PRIVATE_LINE)
	set(${PUBLIC_OUT} "${PUBLIC_LINE}" PARENT_SCOPE)
	set(${PRIVATE_OUT} "${PRIVATE_LINE}" PARENT_SCOPE)
endfunction()

# Once, at the end of the top-level directory: every name a Build.cs gives must be a module this build has.
function(ue_check_module_deps_at_end)
	get_property(SCHEDULED GLOBAL PROPERTY UE_MODULE_DEPS_CHECK_SCHEDULED)
	if(NOT SCHEDULED)
		set_property(GLOBAL PROPERTY UE_MODULE_DEPS_CHECK_SCHEDULED TRUE)
		cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL ue_check_module_deps)
	endif()
endfunction()

function(ue_check_module_deps)
	get_property(MODULES GLOBAL PROPERTY UE_MODULES_WITH_RULES)
	foreach(MODULE ${MODULES})
		get_property(DEPS GLOBAL PROPERTY UE_MODULE_DEPS_${MODULE})
		foreach(DEP ${DEPS})
			if(NOT TARGET ${DEP})
				message(FATAL_ERROR "${MODULE}.Build.cs names the module ${DEP}, which this build does not have.")
			endif()
		endforeach()
	endforeach()
endfunction()
