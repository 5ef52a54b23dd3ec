/*
 * Sets the text, nested struct, asset path and containers on top of the header's initialisers, so
 * Entry.Count goes from 3 to 30 while Entry.Scale stays 1.5.
 */
#include "HostConfigFixture.h"

UHostConfigFixture::UHostConfigFixture()
{
	Caption = NSLOCTEXT("HostConfig", "Caption", "Default caption");
	Entry.Name = TEXT("ConstructedEntry");
	Entry.Count = 30;
	Asset = FSoftObjectPath(TEXT("/Game/Default.Default"));
	FHostConfigEntry First;
	First.Name = TEXT("First");
	FHostConfigEntry Second;
	Second.Name = TEXT("Second");
	Entries = { First, Second };
	Numbers = { 1, 2, 3 };
	Limits.Add(TEXT("Base"), 1);
	Names.Add(TEXT("Alpha"));
}
