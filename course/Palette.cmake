# The course's palette on its own, for the tools that read layouts or draw
# pictures: it needs the layouts' colour type only.
add_library(course_palette STATIC ${CMAKE_CURRENT_LIST_DIR}/Palette.cpp ${CMAKE_CURRENT_LIST_DIR}/Palette.h)
target_include_directories(course_palette PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(course_palette PUBLIC layout)
