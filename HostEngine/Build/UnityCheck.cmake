# UnrealBuildTool compiles a module's .cpp files as unity files: every Private .cpp of a module in one translation
# unit, so two files that each define the same name in an anonymous namespace collide there. This check compiles one
# generated unity .cpp per module (objects only, nothing links them) with the module's own flags.
function(ue_add_unity_check NAME)
	cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
	file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS "${ARG_DIR}/Private/*.cpp")
	list(SORT SOURCES)
	set(LINES "// Generated: every Private .cpp of ${NAME}, as UnrealBuildTool's unity build compiles them.\n")
	foreach(SOURCE ${SOURCES})
		string(APPEND LINES "#include \"${SOURCE}\"\n")
	endforeach()
	set(UNITY_SOURCE "${CMAKE_BINARY_DIR}/Unity/Module.${NAME}.cpp")
	file(CONFIGURE OUTPUT "${UNITY_SOURCE}" CONTENT "${LINES}")

	add_library(${NAME}Unity OBJECT "${UNITY_SOURCE}")
	target_include_directories(${NAME}Unity PRIVATE $<TARGET_PROPERTY:${NAME},INCLUDE_DIRECTORIES>)
	target_compile_definitions(${NAME}Unity PRIVATE $<TARGET_PROPERTY:${NAME},COMPILE_DEFINITIONS>)
	target_link_libraries(${NAME}Unity PRIVATE $<TARGET_PROPERTY:${NAME},LINK_LIBRARIES>)
	# The module's header tool output must exist first.
	add_dependencies(${NAME}Unity ${NAME})
endfunction()
