# Builds one engine-style module (Public/ and Private/ folders) as a shared library.
# Headers that use the reflection macros are run through the host header tool, whose output
# (<Header>.generated.h, <Header>.gen.cpp and <Module>.init.gen.cpp) goes to the build tree.
set(UE_HEADER_TOOL "${CMAKE_CURRENT_LIST_DIR}/../HeaderTool/HostHeaderTool.py")
file(GLOB UE_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../HeaderTool/headertool/*.py")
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
	if(ARG_DEPS)
		target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
	endif()
endfunction()
