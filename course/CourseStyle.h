#pragma once

// Registers the course's typeface substitutes and colour names with the
// platform; done once, before the first screen is created.
void InstallCourseStyle();
