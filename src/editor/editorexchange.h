#pragma once

class EditorForm;
class VorlentDataset;

/**
 * The exchange between the form and the project; the form keeps no copy of its own. The grid
 * rows show series 0 to 9, the single-row editor of the list form series currentRow. File
 * fields exchange DisplayFile, so reading the form never changes a series' file.
 */
void WriteProjectToForm(const VorlentDataset &project, EditorForm &form, int currentRow);
void ReadFormIntoProject(const EditorForm &form, VorlentDataset &project, int currentRow);

// The list form's lines, one per series, with currentRow selected. Nothing in the grid form.
void FillSeriesList(const VorlentDataset &project, EditorForm &form, int currentRow);
