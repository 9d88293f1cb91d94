#pragma once

// Registers the course's typeface substitutes, colour names and picture
// descriptions with the platform; done once, before the first screen is created.
void InstallCourseStyle();
