# The reader of the modules' Build.cs files: the forms it reads, the ones it refuses and the DEPS check.
add_test(NAME BuildRules
	COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/BuildRules/ReadBuildCsTests.py" "${UE_BUILD_CS_READER}")
