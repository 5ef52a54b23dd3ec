"""Specifier tables: the words the tool accepts in UPROPERTY, UFUNCTION, UCLASS, USTRUCT and UENUM, and the
flags that property and class specifiers set. A specifier missing here is refused by the parser."""


PROPERTY_SPECIFIERS = {
	'editanywhere': ['CPF_Edit'],
	'editinstanceonly': ['CPF_Edit', 'CPF_DisableEditOnTemplate'],
	'editdefaultsonly': ['CPF_Edit', 'CPF_DisableEditOnInstance'],
	'visibleanywhere': ['CPF_Edit', 'CPF_EditConst'],
	'visibleinstanceonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnTemplate'],
	'visibledefaultsonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnInstance'],
	'blueprintreadwrite': ['CPF_BlueprintVisible'],
	'blueprintreadonly': ['CPF_BlueprintVisible', 'CPF_BlueprintReadOnly'],
	'config': ['CPF_Config'],
	'globalconfig': ['CPF_GlobalConfig', 'CPF_Config'],
	'transient': ['CPF_Transient'],
	'duplicatetransient': ['CPF_DuplicateTransient'],
	'nonpieduplicatetransient': ['CPF_NonPIEDuplicateTransient'],
	'nonpietransient': ['CPF_NonPIEDuplicateTransient'],
	'textexporttransient': ['CPF_TextExportTransient'],
	'savegame': ['CPF_SaveGame'],
	'replicated': ['CPF_Net'],
	'notreplicated': ['CPF_RepSkip'],
	'instanced': ['CPF_PersistentInstance', 'CPF_ExportObject', 'CPF_InstancedReference'],
	'export': ['CPF_ExportObject'],
	'blueprintassignable': ['CPF_BlueprintAssignable'],
	'blueprintcallable': ['CPF_BlueprintCallable'],
	'blueprintauthorityonly': ['CPF_BlueprintAuthorityOnly'],
	'editfixedsize': ['CPF_EditFixedSize'],
	'noclear': ['CPF_NoClear'],
	'interp': ['CPF_Edit', 'CPF_BlueprintVisible', 'CPF_Interp'],
	'nontransactional': ['CPF_NonTransactional'],
	'simpledisplay': ['CPF_SimpleDisplay'],
	'advanceddisplay': ['CPF_AdvancedDisplay'],
	'assetregistrysearchable': ['CPF_AssetRegistrySearchable'],
	'skipserialization': ['CPF_SkipSerialization'],
	'edit': ['CPF_Edit'],
	'const': ['CPF_EditConst'],
	'localized': [],
	'serializetext': [],
	'category': [],
	'meta': [],
	'blueprintgetter': ['CPF_BlueprintVisible'],
	'blueprintsetter': ['CPF_BlueprintVisible'],
	'repretry': [],
	'editinline': [],
	'native': [],
}

FUNCTION_SPECIFIERS = {
	'blueprintcallable', 'blueprintpure', 'blueprintimplementableevent', 'blueprintnativeevent', 'server', 'client',
	'netmulticast', 'reliable', 'unreliable', 'withvalidation', 'exec', 'callineditor', 'meta', 'category',
	'blueprintauthorityonly', 'blueprintcosmetic', 'sealedevent', 'blueprintinternaluseonly', 'blueprintgetter',
	'blueprintsetter', 'serviceresponse', 'servicerequest', 'displayname',
}

CLASS_SPECIFIERS = {
	'abstract', 'advancedclassdisplay', 'autocollapsecategories', 'autoexpandcategories', 'blueprintable',
	'blueprinttype', 'classgroup', 'collapsecategories', 'config', 'const', 'conversionroot', 'customconstructor',
	'defaultconfig', 'defaulttoinstanced', 'deprecated', 'dontautocollapsecategories', 'dontcollapsecategories',
	'editinlinenew', 'globaluserconfig', 'projectuserconfig', 'hidecategories', 'hidedropdown', 'hidefunctions',
	'intrinsic', 'minimalapi', 'noexport', 'nontransient', 'notblueprintable', 'noteditinlinenew', 'notplaceable',
	'perobjectconfig', 'placeable', 'showcategories', 'showfunctions', 'sparseclassdatatypes', 'transient',
	'within', 'meta', 'experimental', 'earlyaccesspreview', 'componentwrapperclass', 'configdonotcheckdefaults',
	'hidden', 'notblueprinttype', 'showcategories', 'prioritizecategories',
}

STRUCT_SPECIFIERS = {'atomic', 'blueprinttype', 'immutable', 'noexport', 'meta', 'blueprintinternaluseonly', 'notblueprinttype'}

ENUM_SPECIFIERS = {'blueprinttype', 'meta', 'flags'}

CLASS_FLAG_SPECIFIERS = {
	'abstract': 'CLASS_Abstract',
	'defaultconfig': 'CLASS_DefaultConfig',
	'globaluserconfig': 'CLASS_GlobalUserConfig',
	'projectuserconfig': 'CLASS_ProjectUserConfig',
	'perobjectconfig': 'CLASS_PerObjectConfig',
	'transient': 'CLASS_Transient',
	'notplaceable': 'CLASS_NotPlaceable',
	'editinlinenew': 'CLASS_EditInlineNew',
	'defaulttoinstanced': 'CLASS_DefaultToInstanced',
	'const': 'CLASS_Const',
	'deprecated': 'CLASS_Deprecated',
	'hidedropdown': 'CLASS_HideDropDown',
	'collapsecategories': 'CLASS_CollapseCategories',
	'minimalapi': 'CLASS_MinimalAPI',
	'configdonotcheckdefaults': 'CLASS_ConfigDoNotCheckDefaults',
	'hidden': 'CLASS_Hidden',
}
