/*
 * Holds the frame times and the project name, whose string is never destroyed, even at exit.
 */
#include "Misc/App.h"

double FApp::DeltaTime = 1.0 / 30.0;
double FApp::CurrentTime = 0.0;

namespace
{
	FString& ProjectName()
	{
		static FString* Name = new FString(TEXT("None"));
		return *Name;
	}
}

const TCHAR* FApp::GetProjectName()
{
	return *ProjectName();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	ProjectName() = InProjectName;
}
