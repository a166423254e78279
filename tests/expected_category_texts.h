// SPDX-License-Identifier: MIT
// The eight category texts as a reader sees them, written out independently of the embedded
// code-page-936 files so that a test can hold each file to them.
#pragma once

#include <array>
#include <vector>

namespace expected {

// Separators between a key combination and its effect.
inline constexpr const char16_t *Tab = u"\t";
// The separators are kept line by line because shippedTexts compares the decoded file character
// for character, so a line whose gap is not a plain TAB (F1's two ideographic spaces then TAB, or
// Ctrl+X's single ideographic space) must be written with exactly that sequence.
inline constexpr const char16_t *Ideo2Tab = u"\u3000\u3000\t"; // two ideographic spaces, TAB
inline constexpr const char16_t *IdeoTab = u"\u3000\t";        // one ideographic space, TAB
inline constexpr const char16_t *IdeoOnly = u"\u3000";         // one ideographic space, no TAB

// One table line: expectedDisplayText joins keys, separator and effect with nothing in between, so
// the separator holds all the whitespace between the two columns.
struct Shortcut
{
    // Taken as written, spaces included: "Alt+Shift+ +" has a space inside it that belongs to the
    // keys, not to the separator.
    const char16_t *keys;
    const char16_t *separator;
    // The effect runs to the end of the line; the CR LF that ends it is added by
    // expectedDisplayText, not stored here.
    const char16_t *effect;
};

// One category file: its heading line, the fixed column-title line, then one line per shortcut.
struct Category
{
    // Equal to heading in the first six categories; in the last two it is a shorter piece of the
    // heading.
    const char16_t *listEntry;
    // Must be the file's first line: expectedDisplayText puts it first, and lookupByName
    // identifies a found resource by its text starting with heading followed by CR LF.
    const char16_t *heading;
    // In the file's line order. Its size plus two (heading and column titles) is the line count
    // that shippedTexts checks against the number of CR LF pairs.
    std::vector<Shortcut> shortcuts;
};

// One shortcut a line, as the tables read.
// clang-format off
inline const std::array<Category, 8> &categories()
{
    // A function-local static, built once on the first call, so every caller shares one array by
    // reference and the order in which namespace-scope objects start up does not matter. Index i
    // holds the category stored as Resource_(i+1), which is the mapping lookupByName expects.
    static const std::array<Category, 8> all{{
        {u"常见用法", u"常见用法", {
            {u"F1", Ideo2Tab, u"显示程序或系统帮助内容"},
            {u"F2", Ideo2Tab, u"重新命名所选项目"},
            {u"F3", IdeoTab, u"搜索文件或文件夹"},
            {u"F5", Tab, u"刷新当前窗口"},
            {u"F6", Tab, u"循环切换屏幕元素"},
            {u"F10", Tab, u"激活当前程序中的菜单条"},
            {u"Ctrl+A", Tab, u"选中全部内容"},
            {u"Ctrl+C", Tab, u"复制"},
            {u"Ctrl+X", Tab, u"剪切"},
            {u"Ctrl+V", Tab, u"粘贴"},
            {u"Ctrl+Z", Tab, u"撤消"},
            {u"Ctrl+Esc", Tab, u"显示“开始”菜单"},
            {u"Alt+Enter", Tab, u"查看所选项目的属性"},
            {u"Alt+F4", Tab, u"关闭当前项目或退出程序"},
            {u"Alt+空格键", Tab, u"为当前窗口打开快捷菜单"},
            {u"Alt+Tab", Tab, u"在打开的项目之间切换"},
            {u"Alt+Esc", Tab, u"以项目打开的顺序循环切换"},
            {u"DELETE", Tab, u"删除"},
            {u"Shift+Delete", Tab, u"永久删除所选项"},
            {u"Shift+F10", Tab, u"显示所选项的快捷菜单"},
            {u"Esc", Tab, u"取消当前任务"},
        }},
        {u"Ctrl快捷键", u"Ctrl快捷键", {
            {u"Ctrl+S", Tab, u"保存"},
            {u"Ctrl+W", Tab, u"关闭程序"},
            {u"Ctrl+N", Tab, u"新建"},
            {u"Ctrl+O", Tab, u"打开"},
            {u"Ctrl+Z", Tab, u"撤销"},
            {u"Ctrl+F", Tab, u"查找"},
            {u"Ctrl+X", IdeoOnly, u"剪切"},
            {u"Ctrl+C", Tab, u"复制"},
            {u"Ctrl+V", IdeoOnly, u"粘贴"},
            {u"Ctrl+A", Tab, u"全选"},
            {u"Ctrl+[", Tab, u"缩小文字"},
            {u"Ctrl+]", Tab, u"放大文字"},
            {u"Ctrl+B", Tab, u"粗体"},
            {u"Ctrl+I", Tab, u"斜体"},
            {u"Ctrl+U", Tab, u"下划线"},
            {u"Ctrl+Shift", Tab, u"输入法切换"},
            {u"Ctrl+空格", Tab, u"中英文切换"},
            {u"Ctrl+回车", Tab, u"QQ号中发送信息"},
            {u"Ctrl+Home", Tab, u"光标快速移到文件头"},
            {u"Ctrl+End", Tab, u"光标快速移到文件尾"},
            {u"Ctrl+Esc", Tab, u"显示开始菜单"},
            {u"Ctrl+Shift+", Tab, u"快速放大文字"},
            {u"Ctrl+F5", Tab, u"在IE中强行刷新"},
            {u"Ctrl+拖动文件", Tab, u"启动\\关闭输入法"},
            {u"Ctrl+Shift+拖动文件", Tab, u"创建快捷方式"},
        }},
        {u"Alt快捷键", u"Alt快捷键", {
            {u"Alt+F4", Tab, u"关闭当前程序"},
            {u"Alt+空格+C", Tab, u"关闭窗口"},
            {u"Alt+空格+N", Tab, u"最小化当前窗口"},
            {u"Alt+空格+R", Tab, u"恢复最小化窗口"},
            {u"Alt+空格+X", Tab, u"最大化当前窗口"},
            {u"Alt+空格+M", Tab, u"移动窗口"},
            {u"Alt+空格+S", IdeoTab, u"改变窗口大小"},
            {u"Alt+Tab", Tab, u"两个程序交换"},
            {u"Alt+F", Ideo2Tab, u"打开文件菜单"},
            {u"Alt+V", Tab, u"打开视图菜单"},
            {u"Alt+E", Tab, u"打开编辑菜单"},
            {u"Alt+I", Tab, u"打开插入菜单"},
            {u"Alt+O", Tab, u"打开格式菜单"},
            {u"Alt+T", Tab, u"打开工具菜单"},
            {u"Alt+A", Tab, u"打开表格菜单"},
            {u"Alt+W", Tab, u"打开窗口菜单"},
            {u"Alt+H", Tab, u"打开帮助菜单"},
            {u"Alt+回车", Tab, u"查看文件属性"},
            {u"Alt+双击文件", Tab, u"查看文件属性"},
        }},
        {u"Shift快捷键", u"Shift快捷键", {
            {u"Shift+空格", Tab, u"半\\全角切换"},
            {u"Shift+右击", Tab, u"右菜单打开方式"},
            {u"Shift+F10", Tab, u"选中文件的右菜单"},
            {u"Shift+多级文件", Tab, u"全部关闭"},
            {u"Shift+Del", Tab, u"直接删除文件"},
        }},
        {u"对话框快捷键", u"对话框快捷键", {
            {u"Ctrl+Tab", Tab, u"在选项卡之间向前移动"},
            {u"Ctrl+Shift+Tab", Tab, u"在选项卡之间向后移动"},
            {u"Shift+Tab", Tab, u"在选项之间向后移动"},
            {u"ALT+带下划线的字母", Tab, u"执行相应的命令或选中相应的选项"},
            {u"Enter", Tab, u"执行活选项动或按钮所对应的命令"},
            {u"space空格键", Tab, u"如果活选项动是复选框，则选中或清除该复选框"},
            {u"F1", Tab, u"显示帮助"},
            {u"F4", Tab, u"显示当前列表中的项目"},
            {u"BackSpace", Tab, u"如果在“另存为”或“打开”对话框中选中了某个文件夹，则打开上一级文件夹"},
        }},
        {u"辅助键盘快捷键", u"辅助键盘快捷键", {
            {u"右侧SHIFT键八秒钟", Tab, u"切换“筛选键”的开和关"},
            {u"左边的ALT+左边的SHIFT+PRINTSCREEN", Tab, u"切换“高对比度”的开和关"},
            {u"左边的ALT+左边的SHIFT+NUMLOCK", Tab, u"切换“鼠标键”的开和关"},
            {u"Shift键五次", Tab, u"切换“粘滞键”的开和关"},
            {u"NumLock键五秒钟", Tab, u"切换“切换键”的开和关"},
            {u"Alt+Shift+ +", Tab, u"扩展标题下的文本"},
            {u"Alt+Shift+ -", Tab, u"折叠标题下的文本"},
            {u"Alt+Shift+A", Tab, u"扩展或折叠所有文本或标题"},
            {u"数字键盘上的斜杠（/）", Tab, u"隐藏或显示字符格式"},
            {u"Alt+Shift+L", Tab, u"只显示首行正文或显示全部正文"},
            {u"Alt+Shift+1", Tab, u"显示所有具有\"标题1\"样式的标题"},
            {u"Alt+Shift+n", Tab, u"显示从\"标题1\"到\"标题n\"的"},
        }},
        {u"“Windows资源管理器”", u"“Windows资源管理器”键盘快捷键", {
            {u"END", Tab, u"显示当前窗口的底端"},
            {u"Home", Tab, u"显示当前窗口的顶端"},
            {u"NUMLOCK+数字键盘的星号(*)", Tab, u"显示所选文件夹的所有子文件夹"},
            {u"NUMLOCK+数字键盘的加号(+)", Tab, u"显示所选文件夹的内容"},
            {u"NUMLOCK+数字键盘的减号(-)", Tab, u"折叠所选的文件夹"},
        }},
        {u"显示或隐藏“开始”功能", u"单独按Windows：显示或隐藏“开始”功能表", {
            {u"Windows+BREAK", Tab, u"显示“系统属性”对话框"},
            {u"Windows+D", Tab, u"显示桌面"},
            {u"Windows+M", Tab, u"最小化所有窗口"},
            {u"Windows+Shift+M", Tab, u"还原最小化的窗口"},
            {u"Windows+E", Tab, u"开启“资源管理器”"},
            {u"Windows+F", Tab, u"查找文件或文件夹"},
            {u"Windows+CTRL+F", Tab, u"查找电脑"},
            {u"Windows+F1", Tab, u"显示Windows“帮助”"},
            {u"Windows+R", Tab, u"开启“运行”对话框"},
            {u"Windows+U", Ideo2Tab, u"开启“公用程序管理器”"},
            {u"Windows+L", Tab, u"切换使用者"},
        }},
    }};
    // Callers index the result with at(), which throws for any index of 8 or more instead of
    // reading past the array.
    return all;
}

// clang-format on

} // namespace expected
