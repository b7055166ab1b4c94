// Placeholder until the art lands: copies the font so the engine can load "DroidSans-Bold".
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  std::filesystem::path out = "assets";
  std::filesystem::path font;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--out") out = argv[i + 1];
    if (flag == "--font") font = argv[i + 1];
  }
  std::filesystem::create_directories(out);
  if (!font.empty())
    std::filesystem::copy_file(font, out / "DroidSans-Bold.ttf",
                               std::filesystem::copy_options::overwrite_existing);
  return 0;
}
