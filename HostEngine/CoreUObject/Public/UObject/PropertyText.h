#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FProperty;

// The engine's text form of property values, as configuration files and the host's printouts write them:
//   bool          True, False (also Yes/No, On/Off, 1/0)
//   numbers       42, -7, 0.25, 1e3, 1.5f
//   names         Hunger or "Hunger"
//   strings       "Quoted with \" escapes" or bare
//   texts         NSLOCTEXT("Namespace", "Key", "Source"), INVTEXT("Source"), or a plain string
//   enums         Temperature or EMyEnum::Temperature (any letter case)
//   structs       (Name="Hunger",MaxValue=200,Color=(R=1,G=0.5,B=0,A=1))
//   arrays, sets  (a,b,c)
//   maps          ((Key,Value),(Key,Value))
//   soft paths    /Game/Folder/Asset.Asset, "quoted", None or empty for none
//   objects       a path that resolves to a loaded object, or None

// Reads one element of Property from Text into the value at ValuePtr (not a container pointer). The value is
// changed only when the whole text reads as a value of the property's type; otherwise false and untouched.
// Struct fields the text leaves out keep the struct's own defaults, and unknown fields are skipped.
COREUOBJECT_API bool ImportPropertyText(const FProperty* Property, const FString& Text, void* ValuePtr);

// Writes one element of Property in the form ImportPropertyText reads back.
COREUOBJECT_API FString ExportPropertyText(const FProperty* Property, const void* ValuePtr);
