#pragma once

#include "CoreMinimal.h"

class UObject;

// Prints every property that Object's class declares (not its engine base classes), one value per line,
// array elements on lines of their own, in the engine's text form.
void PrintObjectProperties(const UObject* Object);

// Prints the classes, structs, enums and delegate signatures of one script package; false for an unknown package.
bool PrintScriptPackage(const FString& PackageName);
