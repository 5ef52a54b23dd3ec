# The header tool's own cases: fixture headers it must read, and broken ones it must refuse.
add_test(NAME HeaderTool
	COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/HeaderTool/HeaderToolTests.py"
		"${UE_HEADER_TOOL}" "${CMAKE_CURRENT_SOURCE_DIR}/HeaderTool/Fixtures")
