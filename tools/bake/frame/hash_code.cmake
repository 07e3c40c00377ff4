# Writes OUTPUT, the definition of Bake::CodeFiles(), so that changing a baker bakes its assets again.
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
file(GLOB_RECURSE paths RELATIVE "${root}" "${root}/*.h" "${root}/*.cpp")
set(rows "")
foreach(path IN LISTS paths)
    file(SHA1 "${root}/${path}" hash)
    string(APPEND rows "        {\"${path}\", \"${hash}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "#include \"tools/bake/frame/code_hash.h\"

std::span<const Bake::CodeFile> Bake::CodeFiles() {
    static constexpr CodeFile files[] = {
${rows}    };
    return files;
}
")
