#pragma once
// Drawing the file list screen, shared by the load and the save screen.

#include <cstdint>
#include <string>

#include "files/file_browser_rules.h"

// Text colours of the screen, by role.
int16_t labelColour();
int16_t fieldColour();
int16_t driveColour();
int16_t fileColour();

// 25-line text, the title line of mode, the path and file rows and the frame
// of the list on the graphics plane.
void drawFileScreen(int16_t mode);
// Row 3: the drive, the directory and the mask.
void drawPathField();
// Row 4: the details of the highlighted item.
void drawFileField(const std::string& text);
// Row 1 from column 43: the number of files and the free space.
void drawListStatus(const FileListing& listing);
// The list rows from the listing in the view; reads the titles first when one
// column is to show them. The page is held to the list.
void drawFileList(FileListing& listing, ListView& view);
void drawListItem(const FileListing& listing, const ListView& view, int item, bool highlighted);
void clearListRows();
// Reads the graph titles of the data files of the listing once per listing.
void loadTitles(FileListing& listing);

// Line 25 of the browser.
void drawBrowserKeyMenu();
